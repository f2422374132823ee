#!/usr/bin/env python3
"""Turns the benchmark results into the tables of docs/performance.md and its plot.

The document's prose is written by hand; each table sits between a pair of markers
<!-- BEGIN name --> ... <!-- END name --> and is replaced at every run, so the prose stays.
"""
import argparse
import json
import os
import re
import subprocess
import tempfile

FLOOR = "floor: INTEGER in a 32768-byte buffer"
SAME = " (its declaration's floor)"  # as bench/engine.py labels them
CONFIGS = [("bugcheck_abort", "BugcheckAbort = 1"), ("default", "default firebird.conf")]


def ns(x):
    # Under 10 ns a row is below what the timer and the bare query's noise can tell.
    return "" if x is None else "< 10" if x < 10 else "{:,.0f}".format(x)


def ratio(a, b):
    return "" if a is None or b is None or b <= 0 else "{:.2f}".format(a / b)


def table(head, rows):
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    out += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    return "\n".join(out)


def engine_tables(e, every=None, compared=None):
    cfg = {name: e["configs"].get(name, {}).get("ns_per_row", {}) for name, _ in CONFIGS}
    floor = {name: cfg[name].get(FLOOR) for name, _ in CONFIGS}
    columns = [(cfg[n], floor[n], "%s, %d rows" % (t, e["rows"])) for n, t in CONFIGS]
    if every:  # a run of every function, on a smaller table
        c = every["configs"]["bugcheck_abort"]["ns_per_row"]
        columns.append((c, c.get(FLOOR), "BugcheckAbort = 1, every function, %d rows, %d rounds"
                        % (every["rows"], every["configs"]["bugcheck_abort"].get("rounds_done", every["rounds"]))))
    out = {}
    rows = []
    for label, v in e["variants"].items():
        if v["group"] == "floor":
            rows.append([label, "`" + v["expression"] + "`"] + [ns(cfg[n].get(label)) for n, _ in CONFIGS])
    done = ", ".join("%s: %d rounds" % (t, e["configs"][n].get("rounds_done", e["rounds"]))
                     for n, t in CONFIGS if n in e["configs"])
    out["engine-floors"] = ("%d rows (%s), median; nanoseconds per row above the bare query.\n\n"
                            % (e["rows"], done) +
                            table(["reference", "expression"] + ["ns/row, " + t for _, t in CONFIGS], rows))

    # The jobs done three ways, with the floors of the same run.
    ce = compared or e
    ccfg = {name: ce["configs"].get(name, {}).get("ns_per_row", {}) for name, _ in CONFIGS}
    cfloor = {name: ccfg[name].get(FLOOR) for name, _ in CONFIGS}
    jobs = {}
    for label, v in ce["variants"].items():
        if v["group"].startswith("cmp:"):
            job, who = v["group"][4:].rsplit(":", 1)
            jobs.setdefault(job, {})[who] = label
    rows, plot = [], []
    for job, who in jobs.items():
        r = [job]
        for n, _ in CONFIGS:
            c = ccfg[n]
            mine, udr, bi, tw, cx = (c.get(who.get(k)) for k in ("vexal", "udr", "builtin", "twin", "compact"))
            own = c.get(who["vexal"] + SAME)
            r += [ns(mine), ns(udr), ns(bi), ns(tw), ratio(mine, cfloor[n]), ratio(mine, own), ratio(mine, tw)]
            if n == "bugcheck_abort":
                r += [ns(cx), ratio(cx, tw)]
            if n == "bugcheck_abort" and mine is not None:
                plot.append((job, mine, cx, bi, tw))
        r.insert(1, "`" + ce["variants"][who["vexal"]]["expression"] + "`")
        rows.append(r)
    head = ["job", "vexal"]
    for n, t in CONFIGS:
        head += ["vexal (" + t + ")", "as UDR", "built-in", "ib_udf/fbudf", "× floor", "× own floor", "× twin"]
        if n == "bugcheck_abort":
            head += ["vexal, texts declared ≤ 255", "× twin"]
    out["engine-comparisons"] = table(head, rows)

    # Every function, against the floor and against the floor of its own declaration.
    rows = []
    variants = dict((every or {}).get("variants", {}), **e["variants"])
    for label, v in variants.items():
        if not v["group"].startswith("family:"):
            continue
        r = [v["group"][7:], "`" + v["expression"] + "`"]
        for c, f, _ in columns:
            r += [ns(c.get(label)), ratio(c.get(label), f), ratio(c.get(label), c.get(label + SAME))]
        rows.append(r)
    head = ["family", "call"]
    for _, _, t in columns:
        head += ["ns/row (" + t + ")", "× floor", "× its declaration's floor"]
    failed = "".join("\n- `%s`" % f for f in sorted(set(e.get("failed", []) + (every or {}).get("failed", []))))
    out["engine-functions"] = table(head, rows) + (
        "\n\nLeft out because the call fails in the engine with the benchmark's arguments:" + failed if failed else "")
    return out, plot, cfloor


def iterations(g):
    return {x["name"]: x for x in g["benchmarks"] if x.get("run_type") == "iteration"}


def gbench_tables(g, vector_copies=None):
    b = iterations(g)
    v = iterations(vector_copies) if vector_copies else {}
    out = {}
    rows = []
    floors = [x["cpu_time"] for n, x in b.items() if n.startswith("floor/")]
    floor = sum(floors) / len(floors) if floors else None
    for name, x in b.items():
        if name.endswith("/0") and not name.startswith("floor/"):
            fam, fn = name[:-2].split("/", 1)
            rows.append([fam, fn, "{:.1f}".format(x["cpu_time"]), ratio(x["cpu_time"], floor)])
    out["gbench-functions"] = ("One result buffer taken and freed (ib_util_malloc + free) costs %s ns here "
                               "(first and last benchmark of the run; the allocator's state moves it by some "
                               "ns, so read differences under about 15 ns as noise).\n\n"
                               % " and ".join("%.1f" % f for f in floors) + table(["family", "function", "ns/call", "× malloc+free"], rows))

    def mbs(x):
        return "{:,.0f}".format(x["bytes_per_second"] / 1e6) if x and x.get("bytes_per_second") else ""

    read = b.get("blob10MiB/segments read (the callback's copy)/10485760")
    fresh = b.get("blob10MiB/read into fresh working memory/10485760")
    rows = []
    for n, x in b.items():
        if not n.startswith("blob10MiB/"):
            continue
        if x["cpu_time"] < 1000:  # answered from the blob's record, nothing read
            rows.append([n.split("/")[1], "(reads no byte)", "{:,.3f}".format(x["cpu_time"] / 1e6), "", "", ""])
            continue
        rows.append([n.split("/")[1], mbs(x), "{:,.2f}".format(x["cpu_time"] / 1e6),
                     ratio(x["cpu_time"], read["cpu_time"]) if read else "",
                     ratio(x["cpu_time"], fresh["cpu_time"]) if fresh else "", mbs(v.get(n))])
    out["gbench-blobs"] = table(["function (10 MiB blob)", "MB/s", "ms per call", "× the segment read",
                                 "× read into fresh memory", "MB/s, memcpy without rep movsb"], rows)

    rows = []
    for size in (64, 1024, 1 << 20):
        mine, ssl = b.get("digest/MD5Update/%d" % size), b.get("digest/openssl_MD5/%d" % size)
        rows.append([size, mbs(mine), mbs(ssl),
                     ratio(ssl["cpu_time"], mine["cpu_time"]) if mine and ssl and "error_occurred" not in mine else ""])
    out["gbench-digest"] = table(["bytes", "MD5Init/Update/Final MB/s", "OpenSSL MD5 MB/s", "× OpenSSL speed"], rows)

    grow = {}
    for n, x in b.items():
        if n.startswith("growth/"):
            _, fn, size = n.split("/")
            grow.setdefault(fn, {})[int(size)] = x["cpu_time"]
    sizes = sorted({s for v in grow.values() for s in v})
    rows = []
    for fn, v in grow.items():
        r = [fn] + ["{:,.0f}".format(v[s]) if s in v else "" for s in sizes]
        big = max(v)
        small = min(v)
        r.append("{:.2f}".format((v[big] - v[small]) / (big - small)) if big > small else "")
        rows.append(r)
    out["gbench-growth"] = table(["function"] + ["ns at %d B" % s for s in sizes] + ["ns per added byte"], rows)
    return out


def plot_png(plot, floor, path):
    if not plot:
        return
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as f:
        for job, *values in plot:
            f.write('"%s" %s\n' % (job, " ".join("NaN" if x is None else str(x) for x in values)))
        data = f.name
    script = """
set terminal pngcairo size 1400,700 font ",10"
set output '{out}'
set title "Per-row cost above the bare query, BugcheckAbort = 1 (nanoseconds, log scale)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set logscale y
set yrange [1:50000]
set xtics rotate by -45 scale 0
set bmargin 9
set key horizontal top center
set grid ytics
plot '{data}' using 2:xtic(1) title 'vexal', '' using 3 title 'vexal, texts declared <= 255', \\
     '' using 4 title 'built-in', '' using 5 title 'ib\\_udf / fbudf', \\
     {floor} with lines lw 2 dt 2 lc rgb 'black' title 'floor UDF ({floor:.0f} ns)'
""".format(out=path, data=data, floor=floor or 1)
    subprocess.run(["gnuplot"], input=script, text=True, check=True)
    os.unlink(data)


def merged(paths):
    """Runs of bench/engine.py put together: configurations measured in separate runs side by
    side; a configuration in two runs keeps both runs' variants, the first run's where both have
    one."""
    engine = None
    for path in paths:
        e = json.load(open(path))
        if engine is None:
            engine = e
            continue
        for name, c in e["configs"].items():
            if name not in engine["configs"]:
                engine["configs"][name] = c
                continue
            for key in ("ns_per_row", "median_s", "times"):
                engine["configs"][name][key] = dict(c.get(key, {}), **engine["configs"][name].get(key, {}))
        engine["variants"] = dict(e["variants"], **engine["variants"])
    return engine


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--gbench", required=True)
    ap.add_argument("--gbench-vector-copies", help="the blob benchmarks run with glibc's rep movsb copies off")
    ap.add_argument("--engine", required=True, nargs="+", help="one or more results of bench/engine.py")
    ap.add_argument("--compared", help="a run of the compared jobs alone (bench/engine.py --only-compared): their "
                    "table, with that run's floors, comes from it")
    ap.add_argument("--every", help="a run of every function (bench/engine.py without --per-family)")
    ap.add_argument("--doc", required=True)
    ap.add_argument("--plot", required=True)
    a = ap.parse_args()
    engine = merged(a.engine)
    compared = merged([a.compared] + a.engine) if a.compared else None
    parts, plot, floor = engine_tables(engine, json.load(open(a.every)) if a.every else None, compared)
    vector = json.load(open(a.gbench_vector_copies)) if a.gbench_vector_copies else None
    parts.update(gbench_tables(json.load(open(a.gbench)), vector))
    plot_png(plot, floor.get("bugcheck_abort"), a.plot)
    doc = open(a.doc).read()
    for name, text in parts.items():
        pat = re.compile(r"(<!-- BEGIN %s -->\n).*?(<!-- END %s -->)" % (name, name), re.S)
        if not pat.search(doc):
            doc += "\n<!-- BEGIN %s -->\n<!-- END %s -->\n" % (name, name)
        doc = pat.sub(lambda m: m.group(1) + text + "\n" + m.group(2), doc)
    open(a.doc, "w").write(doc)
    print("written", a.doc, a.plot)


if __name__ == "__main__":
    main()
