#!/usr/bin/env python3
"""In-engine benchmark: every function as the server runs it, in a private embedded Firebird.

A table of generated rows; each variant is one `SELECT COUNT(f(...)) FROM t` (COUNT keeps the
client's fetch out of the time: one row comes back), timed by isql's SET STATS. All variants of a
round run in one engine session, in an order shuffled per round; the per-row cost of a variant is
the median over the rounds, less the median of the bare query over the same input, divided by the
rows. The variants: every function of the catalog (bench/gen_bench writes engine.tsv), the
reference UDFs of bench/floor.c, the built-ins and the bundled ib_udf and fbudf functions doing
the same jobs, and beside every function the floor of its own declaration (bench_same declared with
the function's very arguments and result: what the engine alone costs for such a call). Results go to a JSON file that bench/report.py turns into docs/performance.md.
With VEXAL_FIREBIRD=4 it runs on tools/sandbox.sh's Firebird 4 root, without the ib_udf and fbudf
twins (Firebird 4 ships no UDF folder).
"""
import argparse
import csv
import json
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SANDBOX = os.path.join(ROOT, "tools", "sandbox.sh")
# The Firebird version the sandbox runs (tools/sandbox.sh reads the same variable). Firebird 4
# ships no UDF folder: there the jobs have no ib_udf/fbudf twin to be compared with.
FIREBIRD = os.environ.get("VEXAL_FIREBIRD", "3")
FB_UDF = "/usr/lib/x86_64-linux-gnu/firebird/3.0/UDF" if FIREBIRD == "3" else None

# The reference UDFs and the bundled ones, under names of our own (a UDF named like a built-in
# would replace the built-in). Signatures as Firebird's ib_udf.sql and fbudf.sql give them, their
# texts in CHARACTER SET NONE as in a database of that character set.
DECLARATIONS = """
DECLARE EXTERNAL FUNCTION bench_noop INTEGER RETURNS INTEGER BY VALUE
  ENTRY_POINT 'bench_noop' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor INTEGER RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor_s64 CSTRING(64) CHARACTER SET ISO8859_1 RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor_s255 CSTRING(255) CHARACTER SET ISO8859_1 RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor_s1k CSTRING(1024) CHARACTER SET ISO8859_1 RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor_s4k CSTRING(4096) CHARACTER SET ISO8859_1 RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_floor_s32k CSTRING(32767) CHARACTER SET ISO8859_1 RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bench_floor_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_copy_s64 CSTRING(64) CHARACTER SET ISO8859_1
  RETURNS CSTRING(64) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT 'bench_copy_text' MODULE_NAME 'bench_floor';
DECLARE EXTERNAL FUNCTION bench_copy_s32k CSTRING(32767) CHARACTER SET ISO8859_1
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT 'bench_copy_text' MODULE_NAME 'bench_floor';
COMMIT;
"""

TWIN_DECLARATIONS = """
DECLARE EXTERNAL FUNCTION ib_lpad CSTRING(255) CHARACTER SET NONE, INTEGER, CSTRING(1) CHARACTER SET NONE RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'IB_UDF_lpad' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_ltrim CSTRING(255) CHARACTER SET NONE RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'IB_UDF_ltrim' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_rtrim CSTRING(255) CHARACTER SET NONE RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'IB_UDF_rtrim' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_lower CSTRING(255) CHARACTER SET NONE RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'IB_UDF_lower' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_substr CSTRING(255) CHARACTER SET NONE, SMALLINT, SMALLINT RETURNS CSTRING(255) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'IB_UDF_substr' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_strlen CSTRING(32767) CHARACTER SET NONE RETURNS INTEGER BY VALUE
  ENTRY_POINT 'IB_UDF_strlen' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_abs DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'IB_UDF_abs' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_sqrt DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'IB_UDF_sqrt' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_ln DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'IB_UDF_ln' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_sin DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'IB_UDF_sin' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION ib_bin_and INTEGER, INTEGER RETURNS INTEGER BY VALUE
  ENTRY_POINT 'IB_UDF_bin_and' MODULE_NAME 'ib_udf';
DECLARE EXTERNAL FUNCTION fb_addday TIMESTAMP, INTEGER RETURNS TIMESTAMP
  ENTRY_POINT 'addDay' MODULE_NAME 'fbudf';
DECLARE EXTERNAL FUNCTION fb_addmonth TIMESTAMP, INTEGER RETURNS TIMESTAMP
  ENTRY_POINT 'addMonth' MODULE_NAME 'fbudf';
DECLARE EXTERNAL FUNCTION fb_dow TIMESTAMP, VARCHAR(15) CHARACTER SET NONE RETURNS PARAMETER 2
  ENTRY_POINT 'DOW' MODULE_NAME 'fbudf';
DECLARE EXTERNAL FUNCTION fb_isleapyear TIMESTAMP RETURNS INTEGER BY VALUE
  ENTRY_POINT 'isLeapYear' MODULE_NAME 'fbudf';
DECLARE EXTERNAL FUNCTION fb_sright VARCHAR(100) CHARACTER SET NONE BY DESCRIPTOR, SMALLINT, VARCHAR(100) CHARACTER SET NONE BY DESCRIPTOR
  RETURNS PARAMETER 3 ENTRY_POINT 'right' MODULE_NAME 'fbudf';
COMMIT;
"""

# The table: k counts the rows; the other columns vary with it.
TABLE = """
CREATE TABLE t (k INTEGER NOT NULL, i INTEGER, d DOUBLE PRECISION, ts TIMESTAMP, dt DATE, tm TIME,
  s VARCHAR(24) CHARACTER SET ISO8859_1, sl VARCHAR(500) CHARACTER SET ISO8859_1);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE k INTEGER = 1;
  DECLARE x TIMESTAMP;
BEGIN
  WHILE (k <= {rows}) DO BEGIN
    x = DATEADD(k * 37 MINUTE TO TIMESTAMP '1990-01-01 00:00:00');
    INSERT INTO t VALUES (:k, MOD(:k, 1000), MOD(:k, 10000) / 100.0 + 0.5, :x, CAST(:x AS DATE),
      CAST(:x AS TIME), ' Ab' || :k || ' Hello World ',
      RPAD(:k || ' ', 500, 'The quick brown fox jumps over the lazy dog. '));
    k = k + 1;
  END
END^
SET TERM ;^
COMMIT;
"""

# The bare queries: the same scan and input without a function.
BARE = {
    "plain": "k",
    "blob_short": "CAST(s AS BLOB SUB_TYPE TEXT)",
    "blob_long": "CAST(sl AS BLOB SUB_TYPE TEXT)",
}

FLOORS = [
    ("noop UDF, INTEGER by value", "bench_noop(i)"),
    ("floor: INTEGER in a 32768-byte buffer", "bench_floor(i)"),
    ("floor, CSTRING(64) argument", "bench_floor_s64(s)"),
    ("floor, CSTRING(255) argument", "bench_floor_s255(s)"),
    ("floor, CSTRING(1024) argument", "bench_floor_s1k(s)"),
    ("floor, CSTRING(4096) argument", "bench_floor_s4k(s)"),
    ("floor, CSTRING(32767) argument", "bench_floor_s32k(s)"),
    ("floor, CSTRING(32767) argument, 500-byte text", "bench_floor_s32k(sl)"),
    ("copy, CSTRING(64) in and out", "bench_copy_s64(s)"),
    ("copy, CSTRING(32767) in and out", "bench_copy_s32k(s)"),
    ("copy, CSTRING(32767) in and out, 500-byte text", "bench_copy_s32k(sl)"),
]

# Jobs done three ways: (job, our entry point, our arguments, built-in, ib_udf/fbudf twin).
COMPARISONS = [
    ("pad left", "padleft", "s, '*', 40", "LPAD(s, 40, '*')", "ib_lpad(s, 40, '*')"),
    ("replace", "replace", "s, 'o', '0'", "REPLACE(s, 'o', '0')", None),
    ("replace, long text", "replace", "sl, 'o', '0'", "REPLACE(sl, 'o', '0')", None),
    ("reverse", "reverse", "s", "REVERSE(s)", None),
    ("position", "strpos", "'World', s", "POSITION('World' IN s)", None),
    ("position, long text", "strpos", "'lazy cat', sl", "POSITION('lazy cat' IN sl)", None),
    ("length", "stringlength", "s", "CHAR_LENGTH(s)", "ib_strlen(s)"),
    ("trim both", "lrtrim", "s", "TRIM(s)", None),
    ("trim left", "ltrim", "s", "TRIM(LEADING FROM s)", "ib_ltrim(s)"),
    ("trim right", "rtrim", "s", "TRIM(TRAILING FROM s)", "ib_rtrim(s)"),
    ("upper", "upper", "s", "UPPER(s)", None),
    ("upper, long text", "upper", "sl", "UPPER(sl)", None),
    ("lower", "lower", "s", "LOWER(s)", "ib_lower(s)"),
    ("substring", "mid1", "s, 2, 5", "SUBSTRING(s FROM 2 FOR 5)", "ib_substr(s, 2, 6)"),
    ("right", "right", "s, 5", "RIGHT(s, 5)", "fb_sright(s, 5)"),
    ("add days", "addday", "ts, 3", "DATEADD(3 DAY TO ts)", "fb_addday(ts, 3)"),
    ("add months", "addmonth", "ts, 3", "DATEADD(3 MONTH TO ts)", "fb_addmonth(ts, 3)"),
    ("age in days", "ageindays", "ts, TIMESTAMP '2030-01-01 00:00:00'",
     "DATEDIFF(DAY FROM ts TO TIMESTAMP '2030-01-01 00:00:00')", None),
    ("year", "year", "ts", "EXTRACT(YEAR FROM ts)", None),
    ("day of week", "dayofweek", "ts", "EXTRACT(WEEKDAY FROM ts) + 1", "fb_dow(ts)"),
    ("leap year", "isleapyear", "ts", None, "fb_isleapyear(ts)"),
    ("round", "zahlrunden", "d, 2", "ROUND(d, 2)", None),
    ("natural log", "f_ln", "d", "LN(d)", "ib_ln(d)"),
    ("sine", "sin_rad", "d", "SIN(d)", "ib_sin(d)"),
    ("absolute value", "f_abs", "d", "ABS(d)", "ib_abs(d)"),
    ("square root", "f_sqrt", "d", "SQRT(d)", "ib_sqrt(d)"),
    ("bitwise and", "f_bin_and", "i, 255", "BIN_AND(i, 255)", "ib_bin_and(i, 255)"),
    ("UUID", "uuid4", "", "UUID_TO_CHAR(GEN_UUID())", None),
    ("digest (HASH, no MD5, as a cost reference)", "encryptmd5", "s", "HASH(s)", None),
    ("digest, long text", "encryptmd5", "sl", "HASH(sl)", None),
]


# glibc's memset on "rep stosb" from 2 KiB on (its default), which some x86 processors run slower
# than its vector loop for the few KiB the engine clears per CSTRING argument: the "tuned"
# configuration keeps the vector loop up to 1 MiB (docs/performance.md, Tuning).
TUNABLES = "glibc.cpu.x86_rep_stosb_threshold=1048576"

# name: (BugcheckAbort, environment of the engine's process)
CONFIGS = {"bugcheck_abort": (1, {}), "default": (0, {}), "tuned": (1, {"GLIBC_TUNABLES": TUNABLES})}


def sandbox(*args, env=None, stdin=None):
    return subprocess.run([SANDBOX, *args], input=stdin, capture_output=True, text=True, env=env,
                          errors="replace")


def make_root(root, build, bench_dir, bugcheck_abort):
    # The UDR engine of the root loads libvexal_udr.so from the build folder as well.
    env = dict(os.environ, VEXAL_BUGCHECK_ABORT=str(bugcheck_abort), VEXAL_UDR_DIR=build)
    r = sandbox("root", root, build, env=env)
    if r.returncode:
        sys.exit("sandbox root failed: " + r.stderr)
    conf = os.path.join(root, "firebird.conf")
    text = open(conf).read()
    extra = ";".join([os.path.abspath(bench_dir)] + ([FB_UDF] if FB_UDF else []))
    text = re.sub(r"^(UdfAccess = Restrict .*)$", lambda m: m.group(1) + ";" + extra, text, flags=re.M)
    open(conf, "w").write(text)


def isql(root, db, script, env=None):
    return sandbox("isql", root, db, "-m", stdin=script, env=env).stdout


def config_env(name):
    return dict(os.environ, **CONFIGS[name][1])


SYSCALL_ROWS = 5000


def syscalls(root, db, env):
    """System calls a UDF call makes, counted by strace over the least UDF with a result buffer
    on SYSCALL_ROWS rows, less the same query without the function: calls per row by name."""
    if not shutil.which("strace"):
        return None
    counts = {}
    for what, expr in (("bare", "k"), ("udf", "bench_floor(i)")):
        log = os.path.join(os.path.dirname(db), "strace-%s.txt" % what)
        script = "SET LIST ON;\nSELECT COUNT(%s) AS N FROM t WHERE k <= %d;\n" % (expr, SYSCALL_ROWS)
        subprocess.run(["strace", "-f", "-c", "-o", log, SANDBOX, "isql", root, db, "-m"], input=script,
                       capture_output=True, text=True, env=env)
        counts[what] = {}
        for line in open(log):
            f = line.split()
            # % time, seconds, usecs/call, calls, [errors,] syscall
            if len(f) >= 5 and f[0][0].isdigit() and f[-1] != "total":
                counts[what][f[-1]] = int(f[3])
    per_row = {}
    for name, n in counts["udf"].items():
        d = (n - counts["bare"].get(name, 0)) / SYSCALL_ROWS
        if d >= 0.5:
            per_row[name] = round(d, 2)
    return per_row


def make_db(root, db, rows, bench_dir):
    r = sandbox("db", root, db, "UTF8")
    if r.returncode:
        sys.exit("sandbox db failed: " + r.stderr + r.stdout)
    ours = "".join(open(os.path.join(bench_dir, f)).read() for f in ("floors.sql", "compact.sql", "v110.sql"))
    ours += compact_none(open(os.path.join(bench_dir, "compact.sql")).read())
    twins = TWIN_DECLARATIONS if FB_UDF else ""
    out = isql(root, db, DECLARATIONS + twins + ours + TABLE.format(rows=rows) + udr_routines())
    if "Statement failed" in out or "SQLCODE" in out:
        sys.exit("setting up the benchmark database failed:\n" + out)


def compact_none(compact):
    """The compact declarations again in CHARACTER SET NONE, as the bundled twins are declared,
    under the prefix cn_: the same bytes passed without the server's conversion to Latin-1."""
    return re.sub(r"CHARACTER SET \w+", "CHARACTER SET NONE", compact).replace("FUNCTION cx_", "FUNCTION cn_")


UDR_SCRIPT = os.path.join(ROOT, "sql", "create_udr.sql")


def udr_routines():
    """The UDR module's routines, created beside the UDF declarations under the prefix udr_."""
    return re.sub(r"^(CREATE OR ALTER FUNCTION|GRANT EXECUTE ON FUNCTION|COMMENT ON FUNCTION) (\w+)", r"\1 udr_\2",
                  open(UDR_SCRIPT).read(), flags=re.M)


def udr_covered():
    return set(re.findall(r"'vexal_udr!(\w+)'", open(UDR_SCRIPT).read()))


# The label of a function's declaration floor: the function's label and this.
SAME = " (its declaration's floor)"
# The label of a function as version 1.1.0 declared it.
V110 = " (as 1.1.0 declared it)"


def function_of(label):
    """The function a family or declaration-floor variant measures."""
    return label.split(" [")[0].replace(SAME, "").replace(V110, "")


def variants(tsv):
    """(label, group, expression, input class) of every variant."""
    out = [("bare query: " + k, "bare", "", k) for k in BARE]
    names, floored, compact = {}, set(), {}
    udr = udr_covered()
    with open(tsv) as f:
        for row in csv.DictReader(f, delimiter="\t"):
            names[row["entry"]] = row["label"].split(" [")[0]
            if row["floor"]:
                floored.add(row["entry"])
            if row["compact"]:
                compact[row["entry"]] = row["compact"]
            out.append((row["label"], "family:" + row["family"], row["expression"], row["input"]))
            if row["floor"]:
                out.append((row["label"] + SAME, "same:" + row["family"], row["floor"], row["input"]))
            if row["v110"]:
                name = row["label"].split(" [")[0]
                out.append((row["label"] + V110, "v110:" + row["family"],
                            row["v110"] + row["expression"][len(name):], row["input"]))
                if row["floor"]:  # and the floor of that declaration: what the engine's part was
                    out.append((row["label"] + V110 + SAME, "v110same:" + row["family"],
                                "fv_" + row["v110"][len("v110_"):] + row["expression"][len(name):], row["input"]))
    out += [(label, "floor", expr, "plain") for label, expr in FLOORS]
    for job, entry, args, builtin, twin in COMPARISONS:
        if entry not in names:
            continue  # that family is not merged yet
        out.append((job + ": " + names[entry] + "(" + args + ")", "cmp:" + job + ":vexal",
                    names[entry] + "(" + args + ")", "plain"))
        if entry in floored:
            out.append((job + ": " + names[entry] + "(" + args + ")" + SAME, "same:cmp",
                        "fl_" + names[entry] + "(" + args + ")", "plain"))
        # The 500-character column does not fit a compact declaration.
        if entry in compact and "sl" not in re.findall(r"\w+", args):
            out.append((job + ": " + compact[entry] + "(" + args + ")", "cmp:" + job + ":compact",
                        compact[entry] + "(" + args + ")", "plain"))
            if entry in floored:  # the floor of the compact declaration
                fc = "fc_" + compact[entry][3:]
                out.append((job + ": " + fc + "(" + args + ")", "cmp:" + job + ":compact_floor",
                            fc + "(" + args + ")", "plain"))
            cn = "cn_" + compact[entry][3:]
            out.append((job + ": " + cn + "(" + args + ")", "cmp:" + job + ":compact_none", cn + "(" + args + ")", "plain"))
        if entry in udr:
            out.append((job + ": udr_" + names[entry] + "(" + args + ")", "cmp:" + job + ":udr",
                        "udr_" + names[entry] + "(" + args + ")", "plain"))
        if builtin:
            out.append((job + ": " + builtin, "cmp:" + job + ":builtin", builtin, "plain"))
        if twin and FB_UDF:
            out.append((job + ": " + twin, "cmp:" + job + ":twin", twin, "plain"))
    return out


def representative(vs, n):
    """At most n functions of each family, evenly spread, and every function with a declaration of
    1.1.0 beside it; a function's [short] and [long] variants count as one and stay together."""
    families = {}
    for v in vs:
        if v[1].startswith("family:"):
            families.setdefault(v[1], [])
            name = function_of(v[0])
            if name not in families[v[1]]:
                families[v[1]].append(name)
    # and every function declared shorter than 1.1.0 declared it, beside that declaration
    keep = {function_of(v[0]) for v in vs if v[1].startswith("v110:")}
    for names in families.values():
        step = max(1, len(names) / n)
        keep.update(names[int(i * step)] for i in range(min(n, len(names))))
    return [v for v in vs if not v[1].startswith(("family:", "same:")) or v[1] == "same:cmp"
            or function_of(v[0]) in keep]


def query(v, where=""):
    label, _, expr, inp = v
    lit = label.replace("'", "''")
    return "SELECT '%s' AS V, COUNT(%s) AS N FROM t%s;\n" % (lit, expr or BARE[inp], where)


def run_script(root, db, vs, where="", env=None):
    """Elapsed seconds by label of one session running every variant once; errors by label."""
    script = "SET LIST ON;\nSET STATS ON;\n" + "".join(query(v, where) for v in vs)
    out = isql(root, db, script, env)
    times, current = {}, None
    for line in out.splitlines():
        m = re.match(r"^V\s+(.*?)\s*$", line)
        if m:
            current = m.group(1)
            continue
        m = re.match(r"^Elapsed time\s*=\s*([0-9.]+)", line)
        if m and current is not None:
            times[current] = float(m.group(1))
            current = None
    return times, out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--rows", type=int, default=1000000)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--out", required=True)
    ap.add_argument("--per-family", type=int, default=0,
                    help="measure a representative set of at most this many catalog functions per "
                         "family (spread over the catalog's order) instead of every one; the jobs "
                         "compared with built-ins and twins are always measured")
    ap.add_argument("--only-compared", action="store_true",
                    help="only the floors and the jobs compared with built-ins and twins")
    ap.add_argument("--family", help="only this family's functions (with --per-family, its representative set and "
                    "every function beside its 1.1.0 declaration), the floors and the bare queries")
    ap.add_argument("--work", help="folder of the private roots and the database (default: BUILD/bench/engine); "
                    "two runs at once need two")
    ap.add_argument("--configs", default="bugcheck_abort,default",
                    help="bugcheck_abort (BugcheckAbort = 1: every variant), default (the default "
                         "firebird.conf: the floors, the built-ins, the bundled twins with our function "
                         "for the same job, and the first function of each family, each of ours "
                         "with the floor of its declaration), tuned (as bugcheck_abort, the engine "
                         "run with GLIBC_TUNABLES=" + TUNABLES + ")")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    bench_dir = os.path.join(build, "bench")
    work = os.path.abspath(a.work or os.path.join(bench_dir, "engine"))
    os.makedirs(work, exist_ok=True)
    all_vs = variants(os.path.join(bench_dir, "engine.tsv"))
    if a.per_family:
        all_vs = representative(all_vs, a.per_family)
    if a.family:
        all_vs = [v for v in all_vs if v[1] in ("bare", "floor") or v[1].split(":", 1)[-1] == a.family]
    if a.only_compared:
        all_vs = [v for v in all_vs if v[1] in ("bare", "floor", "same:cmp") or v[1].startswith("cmp:")]

    db = os.path.join(work, "bench.fdb")
    roots = {name: (os.path.join(work, "root-" + name), flag) for name, (flag, _) in CONFIGS.items()}
    for name, (root, flag) in roots.items():
        make_root(root, build, bench_dir, flag)
    setup_root = roots["bugcheck_abort"][0]
    t0 = time.time()
    make_db(setup_root, db, a.rows, bench_dir)
    print("table of %d rows made in %.0f s" % (a.rows, time.time() - t0), flush=True)

    # A variant that fails on the first rows (an argument outside a declared length, say) is
    # reported and left out.
    ok, _ = run_script(setup_root, db, all_vs, " WHERE k <= 1000")
    failed = [v[0] for v in all_vs if v[0] not in ok]
    all_vs = [v for v in all_vs if v[0] in ok]
    for f in failed:
        print("left out (fails in the engine):", f, flush=True)

    version = subprocess.run([os.path.join(ROOT, "tools", "fb4.sh"), "version"], capture_output=True, text=True
                             ).stdout.strip() if FIREBIRD == "4" else None
    result = {"firebird": FIREBIRD, "firebird_version": version, "twins": bool(FB_UDF), "rows": a.rows, "rounds": a.rounds, "failed": failed,
              "variants": {}, "configs": {}, "syscalls": {},
              "udr_text_max": max(map(int, re.findall(r"VARCHAR\((\d+)\)", open(UDR_SCRIPT).read())), default=0)}
    for v in all_vs:
        result["variants"][v[0]] = {"group": v[1], "expression": v[2] or BARE[v[3]], "input": v[3]}
    for name in a.configs.split(","):
        root = roots[name][0]
        env = config_env(name)
        result["syscalls"][name] = syscalls(root, db, env)
        print("%s: system calls per UDF call: %s" % (name, result["syscalls"][name]), flush=True)
        if name == "default":
            twinned_jobs = {c[0] for c in COMPARISONS if c[4]}
            seen, vs = set(), []
            for v in all_vs:
                fam = v[1].startswith("family:") and v[1] not in seen
                # our function for a job that has a twin, whether or not this version has the twin
                twinned = v[1].endswith(":vexal") and v[1][4:-6] in twinned_jobs
                if (v[1] in ("bare", "floor") or v[1].endswith(":twin") or v[1].endswith(":builtin")
                        or v[1].endswith(":udr") or fam or twinned):
                    vs.append(v)
                    seen.add(v[1])
            # and the floor of each chosen function's own declaration
            chosen = {v[0] for v in vs}
            vs += [v for v in all_vs if v[1].startswith("same:") and v[0][:-len(SAME)] in chosen]
        else:
            vs = list(all_vs)
        times = {v[0]: [] for v in vs}
        for r in range(a.rounds):
            random.shuffle(vs)
            t0 = time.time()
            got, out = run_script(root, db, vs, env=env)
            for k, t in got.items():
                times[k].append(t)
            print("%s: round %d of %d, %d variants, %.0f s" % (name, r + 1, a.rounds, len(got), time.time() - t0),
                  flush=True)
            # Written after every round, so that a long run that is stopped still shows something.
            result["configs"][name] = dict(summary(vs, times, a.rows), rounds_done=r + 1)
            with open(a.out, "w") as f:
                json.dump(result, f, indent=1)
    print("written", a.out)


def summary(vs, times, rows):
    med = {k: statistics.median(t) for k, t in times.items() if t}
    per_row = {}
    for v in vs:
        if v[0] in med:
            bare = med.get("bare query: " + v[3], 0.0)
            per_row[v[0]] = (med[v[0]] - bare) / rows * 1e9
    return {"times": times, "median_s": med, "ns_per_row": per_row}


if __name__ == "__main__":
    main()
