#!/usr/bin/env python3
"""Turns the benchmark results into docs/performance.md, its plot and README's figures.

The document is bench/performance.md.in with every table and every figure of its prose filled in
from the results: a table where the template says {{table:name}}, a figure where it says {{name}}.
The template itself holds no measured figure (a number followed by a unit of time, speed, a ratio
or a percentage fails the report), and a figure the results cannot give fails it too, so the text
cannot drift from the numbers. README's figures sit between <!-- BEGIN readme-... --> and
<!-- END readme-... --> and are written the same way.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FLOOR = "floor: INTEGER in a 32768-byte buffer"
NOOP = "noop UDF, INTEGER by value"
SAME = " (its declaration's floor)"  # as bench/engine.py labels them
V110 = " (as 1.1.0 declared it)"
CONFIGS = [("bugcheck_abort", "BugcheckAbort = 1"), ("default", "default firebird.conf")]
TUNED = ("tuned", "BugcheckAbort = 1, rep stosb from 1 MiB")
INPUTS = ["english", "dense", "adversarial", "near misses"]
# The search benchmarks run one input more: a long periodic pattern.
SEARCH_INPUTS = INPUTS + ["periodic"]
# The targets the figures are held to.
LIMITS = {"lim_own_all": 1.15, "lim_own": 1.3, "lim_v110": 20, "lim_twin": 1.0, "lim_search": 1.1, "lim_blob": 2}


class Missing(Exception):
    pass


def ns(x):
    # Under 10 ns a row is below what the timer and the bare query's noise can tell.
    return "" if x is None else "< 10" if x < 10 else "{:,.0f}".format(x)


def ratio(a, b):
    return "" if a is None or b is None or b <= 0 else "{:.2f}".format(a / b)


def table(head, rows):
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    out += ["| " + " | ".join(str(c) for c in r) + " |" for r in rows]
    return "\n".join(out)


def need(x, what):
    if x is None:
        raise Missing(what)
    return x


def spread(values, fmt="{:.2f}", what="values"):
    """'lo to hi (median m)' of a list of numbers."""
    values = [v for v in values if v is not None]
    need(values or None, what)
    lo, hi, med = min(values), max(values), statistics.median(values)
    return (fmt.format(lo) + " to " + fmt.format(hi) + " (median " + fmt.format(med) + ")"), lo, hi, med


# ---- the engine -------------------------------------------------------------------------------

def merged(paths):
    """Runs of bench/engine.py put together: configurations measured in separate runs side by
    side; a configuration in two runs keeps both runs' variants, the first run's where both have
    one."""
    engine = None
    for path in paths:
        e = json.load(open(path))
        if engine is None:
            engine = e
            engine.setdefault("syscalls", {})
            continue
        for name, c in e["configs"].items():
            if name not in engine["configs"]:
                engine["configs"][name] = c
                continue
            for key in ("ns_per_row", "median_s", "times"):
                engine["configs"][name][key] = dict(c.get(key, {}), **engine["configs"][name].get(key, {}))
        for name, c in e.get("syscalls", {}).items():
            engine["syscalls"].setdefault(name, c)
        engine["variants"] = dict(e["variants"], **engine["variants"])
        engine["failed"] = sorted(set(engine.get("failed", []) + e.get("failed", [])))
    return engine


def engine_part(e, every, facts, compared=None):
    cfg = {name: e["configs"].get(name, {}).get("ns_per_row", {}) for name, _ in CONFIGS + [TUNED]}
    b, d, t = cfg["bugcheck_abort"], cfg["default"], cfg["tuned"]
    floor = {name: cfg[name].get(FLOOR) for name in cfg}
    out = {}

    # The floors.
    rows = []
    for label, v in e["variants"].items():
        if v["group"] == "floor":
            rows.append([label, "`" + v["expression"] + "`"] + [ns(cfg[n].get(label)) for n, _ in CONFIGS + [TUNED]])
    done = ", ".join("%s: %d rounds" % (title, e["configs"][n].get("rounds_done", e["rounds"]))
                     for n, title in CONFIGS + [TUNED] if n in e["configs"])
    out["engine-floors"] = ("%s rows (%s), median; nanoseconds per row above the bare query.\n\n"
                            % ("{:,}".format(e["rows"]), done) +
                            table(["reference", "expression"] + ["ns/row, " + title for _, title in CONFIGS + [TUNED]], rows))
    facts["rows"] = "{:,}".format(e["rows"])
    facts["rounds"] = str(e["rounds"])
    facts["floor"] = ns(need(b.get(FLOOR), "floor"))
    facts["noop"] = ns(need(b.get(NOOP), "noop floor"))
    facts["floor_default_us"] = "{:.1f}".format(need(d.get(FLOOR), "default floor") / 1000)
    arg = {n: b.get("floor, CSTRING(%d) argument" % n) for n in (64, 255, 1024, 4096, 32767)}
    for n, x in arg.items():
        facts["arg_floor_%d" % n] = ns(need(x, "CSTRING(%d) floor" % n))
    facts["arg_32767_extra"] = ns(arg[32767] - arg[64])
    facts["per_kib"] = "{:.0f}".format((arg[32767] - arg[64]) / ((32767 - 64) / 1024))
    copy = b.get("copy, CSTRING(32767) in and out"), b.get("copy, CSTRING(64) in and out")
    facts["result_32767_extra"] = ns(need(copy[0], "copy floor") - copy[1] - (arg[32767] - arg[64]))

    facts["udr_texts"] = ("texts declared up to %d bytes" % e["udr_text_max"] if e.get("udr_text_max")
                          else "texts as the script declared them at the time of the run")
    # System calls per UDF call.
    sc = e.get("syscalls", {})
    calls = need(sc.get("default"), "system calls under the default configuration")
    facts["syscalls_default"] = "{:.0f}".format(sum(calls.values()))
    facts["syscalls_default_names"] = ", ".join("{:.0f} `{}`".format(n, k) for k, n in sorted(calls.items(), key=lambda x: -x[1]))
    facts["syscalls_abort"] = "{:.0f}".format(sum((sc.get("bugcheck_abort") or {}).values()))

    # Jobs done three ways, from the run of the compared jobs alone where there is one.
    ce = compared or e
    ccfg = {name: ce["configs"].get(name, {}).get("ns_per_row", {}) for name, _ in CONFIGS}
    cfloor = {name: ccfg[name].get(FLOOR) for name in ccfg}
    jobs = {}
    for label, v in ce["variants"].items():
        if v["group"].startswith("cmp:"):
            job, who = v["group"][4:].rsplit(":", 1)
            jobs.setdefault(job, {})[who] = label
    rows, plot = [], []
    cx_twin, full_twin, udr_default, udr_abort, cx_full, cn_twin, cxf_twin = [], [], [], [], [], [], []
    for job, who in jobs.items():
        r = [job, "`" + ce["variants"][who["vexal"]]["expression"] + "`"]
        for n, _ in CONFIGS:
            c = ccfg[n]
            mine, udr, bi, tw, cx, cn, cxf = (c.get(who.get(k)) for k in ("vexal", "udr", "builtin", "twin", "compact",
                                                                           "compact_none", "compact_floor"))
            own = c.get(who["vexal"] + SAME)
            r += [ns(mine), ns(udr), ns(bi), ns(tw), ratio(mine, cfloor[n]), ratio(mine, own), ratio(mine, tw)]
            if n == "bugcheck_abort":
                r += [ns(cx), ratio(cx, tw), ns(cn), ratio(cn, tw), ns(cxf), ratio(cxf, tw)]
                if cxf is not None and tw:
                    cxf_twin.append((cxf / tw, job))
                if cn is not None and tw:
                    cn_twin.append((cn / tw, job))
                if mine is not None:
                    plot.append((job, mine, cx, bi, tw))
                if cx is not None and tw:
                    cx_twin.append((cx / tw, job))
                if mine is not None and tw:
                    full_twin.append((mine / tw, job))
                if cx is not None and mine:
                    cx_full.append(cx / mine)
                if udr is not None and mine:
                    udr_abort.append(udr / mine)
            if n == "default" and udr is not None and mine:
                udr_default.append((udr / mine, udr))
        rows.append(r)
    head = ["job", "vexal"]
    for n, title in CONFIGS:
        head += ["vexal (" + title + ")", "as UDR", "built-in", "ib_udf/fbudf", "× floor", "× own floor", "× twin"]
        if n == "bugcheck_abort":
            head += ["vexal, texts declared ≤ 255", "× twin", "the same in CHARACTER SET NONE", "× twin",
                     "the floor of the declaration ≤ 255", "× twin"]
    out["engine-comparisons"] = table(head, rows)
    s, lo, hi, med = spread([x for x, _ in cx_twin], what="compact against twin")
    facts["compact_twin"] = s
    facts["compact_twin_over"] = ", ".join("{} {:.2f}".format(j, x) for x, j in sorted(cx_twin, reverse=True) if x > 1.0) or "none"
    facts["compact_twin_met"] = "met" if hi <= LIMITS["lim_twin"] else "not met"
    facts["full_twin"] = spread([x for x, _ in full_twin], what="full against twin")[0]
    # The spread of (ratio, job) pairs against the twins, and the jobs above the target.
    for key, pairs in (("compact_none_twin", cn_twin), ("compact_floor_twin", cxf_twin)):
        if pairs:
            facts[key] = spread([x for x, _ in pairs], what=key)[0]
            facts[key + "_over"] = ", ".join(
                "{} {:.2f}".format(j, x) for x, j in sorted(pairs, reverse=True) if x > LIMITS["lim_twin"]) or "none"
        else:
            facts[key] = facts[key + "_over"] = "(not run)"
    s, lo, hi, med = spread(cx_full, what="compact against full")
    facts["compact_full"] = s
    facts["readme_compact"] = ("a text function then costs {:.2f} to {:.2f} (median {:.2f}) times what it costs as "
                               "declare.sql declares it, per row with `BugcheckAbort = 1`".format(lo, hi, med))
    s, lo, hi, med = spread([x for x, _ in udr_default], what="UDR against UDF")
    facts["udr_default"] = s
    facts["udr_default_ns"] = spread([u for _, u in udr_default], fmt="{:,.0f}", what="UDR ns")[0]
    facts["readme_udr"] = ("at 8191 a routine costs {:.2f} to {:.2f} times the UDF under the default configuration"
                           .format(lo, hi) if hi < 1 else
                           "at 8191 a routine costs {:.2f} to {:.2f} times the UDF under the default configuration: "
                           "not always less".format(lo, hi))
    s_, lo, hi, med = spread(udr_abort, what="UDR against UDF, BugcheckAbort")
    facts["udr_abort"] = s_
    facts["udr_abort_cheaper"] = ("the UDF then is the cheaper call" if lo > 1 else
                                  "the cheaper call then depends on the function")
    # The built-ins: the same under both configurations? cheaper than ours on short values?
    builtin_ratio, faster, short_jobs = [], 0, 0
    for name, who in jobs.items():
        bi_b, bi_d = ccfg["bugcheck_abort"].get(who.get("builtin")), ccfg["default"].get(who.get("builtin"))
        if bi_b and bi_d is not None and bi_b >= 10:
            builtin_ratio.append(bi_d / bi_b)
        mine = ccfg["bugcheck_abort"].get(who["vexal"])
        if bi_b is not None and mine is not None and "long text" not in name:
            short_jobs += 1
            faster += bi_b < mine
    facts["builtin_default_ratio"] = spread(builtin_ratio, what="built-ins under both")[0]
    facts["builtin_faster"] = "%d of %d" % (faster, short_jobs)

    def job(name, who="vexal"):
        return ccfg["bugcheck_abort"].get(jobs.get(name, {}).get(who))

    facts["strpos_long_vs_position"] = ratio(need(job("position, long text"), "strpos long"), job("position, long text", "builtin"))
    facts["strpos_short_vs_position"] = ratio(need(job("position"), "strpos"), job("position", "builtin"))
    facts["upper_long_vs_upper"] = ratio(need(job("upper, long text"), "upper long"), job("upper, long text", "builtin"))
    facts["uuid4_ns"] = ns(need(job("UUID"), "uuid4"))
    facts["gen_uuid_ns"] = ns(need(job("UUID", "builtin"), "GEN_UUID"))

    # Every function, against the floor and its own declaration's floor.
    columns = [(cfg[n], floor[n], "%s, %s rows" % (title, "{:,}".format(e["rows"]))) for n, title in CONFIGS]
    if every:
        c = every["configs"]["bugcheck_abort"]["ns_per_row"]
        columns.append((c, c.get(FLOOR), "BugcheckAbort = 1, every function, %s rows, %d rounds"
                        % ("{:,}".format(every["rows"]), every["configs"]["bugcheck_abort"].get("rounds_done", every["rounds"]))))
    rows = []
    variants = dict((every or {}).get("variants", {}), **e["variants"])
    own_all, text_short = [], []
    for label, v in variants.items():
        if not v["group"].startswith("family:"):
            continue
        r = [v["group"][7:], "`" + v["expression"] + "`"]
        for c, f, _ in columns:
            r += [ns(c.get(label)), ratio(c.get(label), f), ratio(c.get(label), c.get(label + SAME))]
        rows.append(r)
        mine, own = b.get(label), b.get(label + SAME)
        if mine is not None and own:
            own_all.append(mine / own)
            if v["group"] == "family:strings" and re.search(r"\bs\b", v["expression"]):
                text_short.append((mine / own, label))
    head = ["family", "call"]
    for _, _, title in columns:
        head += ["ns/row (" + title + ")", "× floor", "× its declaration's floor"]
    failed = "".join("\n- `%s`" % f for f in sorted(set(e.get("failed", []) + (every or {}).get("failed", []))))
    out["engine-functions"] = table(head, rows) + (
        "\n\nLeft out because the call fails in the engine with the benchmark's arguments:" + failed if failed else "")
    facts["own_floor_all"] = spread(own_all, what="own floor ratios")[0]
    facts["own_floor_count"] = str(len(own_all))
    facts["own_floor_within_115"] = str(sum(1 for x in own_all if x <= LIMITS["lim_own_all"]))
    s, lo, hi, med = spread([x for x, _ in text_short], what="text functions on s")
    facts["text_own_floor"] = s
    facts["text_own_floor_count"] = str(len(text_short))
    over = sorted(((x, l) for x, l in text_short if x > LIMITS["lim_own"]), reverse=True)
    facts["text_own_floor_over"] = ", ".join("`{}` {:.2f}".format(l, x) for x, l in over) or "none"
    facts["text_own_floor_met"] = "met" if not over else "not met by %d of %d" % (len(over), len(text_short))
    # The same over every string function, from the run of every function (fewer rows and rounds).
    if every:
        c = every["configs"]["bugcheck_abort"]["ns_per_row"]
        ev = [(c[l] / c[l + SAME], l) for l, v in every["variants"].items()
              if v["group"] == "family:strings" and re.search(r"\bs\b", v["expression"]) and c.get(l) is not None
              and c.get(l + SAME)]
        facts["text_own_floor_every"] = spread([x for x, _ in ev], what="every text function")[0]
        facts["text_own_floor_every_count"] = str(len(ev))
        facts["text_own_floor_every_over"] = ", ".join(
            "`{}` {:.2f}".format(l, x) for x, l in sorted(ev, reverse=True) if x > LIMITS["lim_own"]) or "none"
        facts["every_rows"] = "{:,}".format(every["rows"])
        facts["every_rounds"] = str(every["configs"]["bugcheck_abort"].get("rounds_done", every["rounds"]))

    # Declared as 1.1.0 declared them.
    rows, cheaper, bounds = [], [], {}
    for label, v in e["variants"].items():
        if not v["group"].startswith("v110:"):
            continue
        now_label = label[:-len(V110)]
        was, now = b.get(label), b.get(now_label)
        gain = None if was is None or now is None or was <= 0 else 1 - now / was
        # What the declarations alone can save: the floor of the 1.1.0 declaration less the floor of
        # today's, of the call's cost as 1.1.0 declared it (the engine's part; the function's own
        # work is the same under either).
        fv, fl = b.get(label + SAME), b.get(now_label + SAME)
        bound = None if None in (fv, fl, was) or was <= 0 else (fv - fl) / was
        rows.append(["`" + e["variants"].get(now_label, {}).get("expression", now_label) + "`", ns(was), ns(now),
                     "" if gain is None else "{:.0f} %".format(100 * gain),
                     "" if bound is None else "{:.0f} %".format(100 * bound), ns(t.get(now_label)),
                     ratio(now, b.get(now_label + SAME))])
        if gain is not None:
            cheaper.append((gain, now_label))
            if bound is not None:
                bounds[now_label] = bound
    out["engine-lengths"] = table(["call", "ns/row as 1.1.0 declared it", "ns/row now", "cheaper by",
                                   "the declarations' floors differ by", "ns/row now, rep stosb from 1 MiB",
                                   "× its declaration's floor"], rows)
    s, lo, hi, med = spread([100 * g for g, _ in cheaper], fmt="{:.0f} %", what="v110 gains")
    facts["v110_gain"] = s
    facts["v110_count"] = str(len(cheaper))
    # Held to on the 20-character column, as the other targets of a row's cost are: on the
    # 500-character one the function's own work grows and the lengths' share shrinks.
    short = [(g, l) for g, l in cheaper if "[long]" not in l]
    facts["v110_gain_short"] = spread([100 * g for g, _ in short], fmt="{:.0f} %", what="v110 gains, short")[0]
    facts["v110_short_count"] = str(len(short))
    facts["v110_gain_long"] = spread([100 * g for g, l in cheaper if "[long]" in l], fmt="{:.0f} %",
                                     what="v110 gains, long")[0]
    under = sorted((g, l) for g, l in short if g < LIMITS["lim_v110"] / 100)
    facts["v110_under_20"] = ", ".join(
        "`{}` {:.0f} %{}".format(l, 100 * g, "" if l not in bounds else " (floors {:.0f} %)".format(100 * bounds[l]))
        for g, l in under) or "none"
    short_bounds = [100 * bounds[l] for _, l in short if l in bounds]
    facts["v110_bound_short"] = spread(short_bounds, fmt="{:.0f} %", what="v110 floors")[0] if short_bounds else "(not run)"
    facts["v110_bound_under_20"] = str(sum(1 for x in short_bounds if x < LIMITS["lim_v110"]))
    facts["v110_met"] = "met" if not under else "not met by %d of %d" % (len(under), len(short))

    # The tuned engine against the same configuration without the tunable.
    changes = []
    for label, v in e["variants"].items():
        if v["group"] in ("family:strings", "floor") and b.get(label) and t.get(label) is not None:
            changes.append((100 * (1 - t[label] / b[label]), label, v["group"]))
    strings = [c for c, _, g in changes if g == "family:strings"]
    facts["tuned_strings"] = spread(strings, fmt="{:.0f} %", what="tuned string functions")[0] if strings else "(not run)"
    f32 = [c for c, l, _ in changes if l == "floor, CSTRING(32767) argument"]
    facts["tuned_floor32k"] = "{:.0f} %".format(f32[0]) if f32 else "(not run)"
    f64 = [c for c, l, _ in changes if l == "floor, CSTRING(64) argument"]
    facts["tuned_floor64"] = "{:.0f} %".format(f64[0]) if f64 else "(not run)"
    return out, plot, floor.get("bugcheck_abort")


# ---- Firebird 3 and 4 ---------------------------------------------------------------------------

def versions_part(fb3, fb4, facts):
    """Firebird 4's run beside the Firebird 3 run of the same rows and rounds, call by call: the
    floors, our function for each compared job (with its UDR routine) and the family functions."""
    if fb4 is None:
        facts["fb4_summary"] = ("Not run: the Firebird 4 engine run (`VEXAL_FIREBIRD=4 bench/engine.py`) was not part "
                                "of this run of `./vexal bench` (it needs the Firebird 4 sandbox, tools/fb4.sh).")
        return {"engine-versions": ""}
    c3 = {n: fb3["configs"].get(n, {}).get("ns_per_row", {}) for n, _ in CONFIGS}
    c4 = {n: fb4["configs"].get(n, {}).get("ns_per_row", {}) for n, _ in CONFIGS}
    jobs = {}
    for label, v in fb4["variants"].items():
        if v["group"].startswith("cmp:"):
            job, who = v["group"][4:].rsplit(":", 1)
            jobs.setdefault(job, {})[who] = label
    # (what, call, label of the UDF, label of the UDR routine)
    calls = [("floor", "`" + v["expression"] + "`", label, None)
             for label, v in fb4["variants"].items() if v["group"] == "floor"]
    calls += [(job, "`" + fb4["variants"][who["vexal"]]["expression"] + "`", who["vexal"], who.get("udr"))
              for job, who in jobs.items() if "vexal" in who]
    calls += [(v["group"][7:], "`" + v["expression"] + "`", label, None)
              for label, v in fb4["variants"].items() if v["group"].startswith("family:")]

    def pair(c, label):
        a, b = c3[c].get(label), c4[c].get(label)
        # under 10 ns a row the bare query's noise decides a ratio
        return a, b, (b / a if a is not None and b is not None and a >= 10 and b >= 10 else None)

    rows, ratios = [], {"default": [], "bugcheck_abort": [], "udr": []}
    for what, call, udf, udr in calls:
        r = [what, call]
        for c, key, label in (("default", "default", udf), ("bugcheck_abort", "bugcheck_abort", udf),
                              ("default", "udr", udr)):
            a, b, x = pair(c, label) if label else (None, None, None)
            r += [ns(a), ns(b), "" if x is None else "{:.2f}".format(x)]
            if x is not None and what != "floor":
                ratios[key].append(x)
        rows.append(r)
    head = ["job or family", "call"]
    for title in ("UDF, default firebird.conf", "UDF, BugcheckAbort = 1", "UDR, default firebird.conf"):
        head += [title + ": Firebird 3", "Firebird 4", "4 ÷ 3"]

    def size(e):
        return "{:,} rows in {} rounds".format(e["rows"], min(c.get("rounds_done", e["rounds"]) for c in e["configs"].values()))

    # A configuration one of the runs lacks (a run stopped early) reads as not measured.
    def med(key, what):
        if not ratios[key]:
            return "not measured"
        return spread(ratios[key], what=what)[0] + ", %d calls" % len(ratios[key])

    def floor(c):
        a, b = c3[c].get(FLOOR), c4[c].get(FLOOR)
        if a is None or b is None:
            return "not measured"
        return ("{:.1f} µs on Firebird 3, {:.1f} µs on Firebird 4".format(a / 1000, b / 1000) if c == "default"
                else "{} ns on Firebird 3, {} ns on Firebird 4".format(ns(a), ns(b)))

    def calls_of(e):
        sc = (e.get("syscalls") or {}).get("default")
        return "not counted" if sc is None else "{:.0f}".format(sum(sc.values()))

    def udr_len(e):
        return "up to %d bytes" % e["udr_text_max"] if e.get("udr_text_max") else "as the script declared them then"

    lengths = ("up to %d bytes on both" % fb4["udr_text_max"] if fb3.get("udr_text_max") == fb4.get("udr_text_max")
               else "%s on Firebird 3's run, %s on Firebird 4's" % (udr_len(fb3), udr_len(fb4)))

    facts["fb4_summary"] = (
        "Firebird 3 on {}, Firebird {} on {}. The per-row cost on Firebird 4 ÷ that on Firebird 3: our UDFs under "
        "`BugcheckAbort = 1` {} (the floor: {}); under the default configuration {} (the floor: {}; system calls "
        "per UDF call {} on Firebird 3, {} on Firebird 4); the UDR routines under the default configuration {} "
        "(their texts declared {}).".format(
            size(fb3), fb4.get("firebird_version") or "4", size(fb4),
            med("bugcheck_abort", "Firebird 4 ÷ 3, BugcheckAbort"), floor("bugcheck_abort"),
            med("default", "Firebird 4 ÷ 3, default"), floor("default"), calls_of(fb3), calls_of(fb4),
            med("udr", "Firebird 4 ÷ 3, UDR"), lengths))
    twins = "" if fb4.get("twins", True) else (
        "\n\nFirebird 4 ships no UDF folder, so ib_udf and fbudf do not exist there: its run measures no twin.")
    return {"engine-versions": table(head, rows) + twins}


# ---- in-process -------------------------------------------------------------------------------

def iterations(g):
    return {x["name"]: x for x in g["benchmarks"] if x.get("run_type") == "iteration"}


def mbs(x):
    return "{:,.0f}".format(x["bytes_per_second"] / 1e6) if x and x.get("bytes_per_second") else ""


def gbench_part(g, vector_copies, facts):
    b = iterations(g)
    v = iterations(vector_copies) if vector_copies else {}
    out = {}
    rows = []
    floors = [x["cpu_time"] for n, x in b.items() if n.startswith("floor/")]
    floor = sum(floors) / len(floors) if floors else None
    for name, x in b.items():
        parts = name.split("/")
        if len(parts) == 4 and parts[2:] == ["0", "0"] and parts[0] not in ("floor", "growth", "blob"):
            rows.append([parts[0], parts[1], "{:.1f}".format(x["cpu_time"]), ratio(x["cpu_time"], floor)])
    out["gbench-functions"] = ("One result buffer taken and freed (ib_util_malloc + free) costs %s ns here "
                               "(first and last benchmark of the run; the allocator's state moves it by some "
                               "ns, so read differences under about 15 ns as noise).\n\n"
                               % " and ".join("%.1f" % f for f in floors) +
                               table(["family", "function", "ns/call", "× malloc+free"], rows))

    # Blobs: MB/s on each input at 10 MiB; ms per MiB at 1, 10 and 16 MiB on the worst input.
    blobs = {}
    for n, x in b.items():
        if n.startswith("blob/"):
            _, fn, size, inp = n.split("/")
            blobs.setdefault(fn, {})[(int(size), int(inp))] = x
    rows = []
    tenmib = 10 << 20
    for fn, m in blobs.items():
        if fn in ("memcpy", "segments read (the callback's copy)", "read into fresh working memory"):
            x = m.get((tenmib, 0))
            rows.append([fn, mbs(x), "", "", "", "", mbs(v.get("blob/%s/%d/0" % (fn, tenmib)))])
            continue
        if all(x["cpu_time"] < 1000 for x in m.values()):
            rows.append([fn, "(reads no byte)", "", "", "", "", ""])
            continue
        r = [fn] + [mbs(m.get((tenmib, i))) for i in range(len(INPUTS))]
        worst = max(range(len(INPUTS)), key=lambda i: m[(tenmib, i)]["cpu_time"] if (tenmib, i) in m else 0)
        per_mib = ["{:.2f}".format(m[(s, worst)]["cpu_time"] / 1e6 / (s >> 20)) for s in (1 << 20, tenmib, 16 << 20)
                   if (s, worst) in m]
        r += [INPUTS[worst] + (": " + " / ".join(per_mib) if len(per_mib) > 1 else ""),
              mbs(v.get("blob/%s/%d/%d" % (fn, tenmib, worst)))]
        rows.append(r)
    out["gbench-blobs"] = table(["function (10 MiB blob)"] + ["MB/s, " + i for i in INPUTS] +
                                ["worst input: ms per MiB at 1 / 10 / 16 MiB", "MB/s on the worst, memcpy without rep movsb"],
                                rows)
    rep = blobs.get("blobreplacestring", {})
    for i, name in enumerate(INPUTS):
        x = rep.get((tenmib, i))
        facts["blobreplace_%s_gbs" % name.replace(" ", "_")] = "{:.2f}".format(need(x, "blobreplacestring " + name)["bytes_per_second"] / 1e9)
    dense = [rep.get((s, 1)) for s in (1 << 20, 16 << 20)]
    facts["blobreplace_dense_ms_1"] = "{:.2f}".format(need(dense[0], "1 MiB")["cpu_time"] / 1e6)
    facts["blobreplace_dense_ms_16"] = "{:.2f}".format(need(dense[1], "16 MiB")["cpu_time"] / 1e6 / 16)
    facts["blobreplace_met"] = "met" if rep[(tenmib, 1)]["bytes_per_second"] >= LIMITS["lim_blob"] * 1e9 else "not met"
    read = b.get("blob/segments read (the callback's copy)/%d/0" % tenmib)
    facts["segment_read_gbs"] = "{:.1f}".format(need(read, "segment read")["bytes_per_second"] / 1e9)

    rows, digest = [], []
    for size in (64, 1024, 1 << 20):
        mine, ssl = b.get("digest/MD5Update/%d/0" % size), b.get("digest/openssl_MD5/%d/0" % size)
        r = ratio(ssl["cpu_time"], mine["cpu_time"]) if mine and ssl and "error_occurred" not in mine else ""
        rows.append([size, mbs(mine), mbs(ssl), r])
        digest.append(r)
    out["gbench-digest"] = table(["bytes", "MD5Init/Update/Final MB/s", "OpenSSL MD5 MB/s", "× OpenSSL speed"], rows)
    facts["digest_64"], facts["digest_1k"], facts["digest_1m"] = (need(x or None, "digest") for x in digest)

    # Growth, per input; the per-byte cost is the slope from 1 KiB to 32 KiB.
    grow = {}
    for n, x in b.items():
        if n.startswith("growth/"):
            _, fn, size, inp = n.split("/")
            grow.setdefault((fn, int(inp)), {})[int(size)] = x["cpu_time"]
    sizes = sorted({s for m in grow.values() for s in m})
    rows, worst_slope = [], {}
    for (fn, inp), m in grow.items():
        slope = (m[32767] - m[1024]) / (32767 - 1024) if 32767 in m and 1024 in m else None
        rows.append([fn, INPUTS[inp]] + ["{:,.0f}".format(m[s]) if s in m else "" for s in sizes] +
                    ["" if slope is None else "{:.2f}".format(slope)])
        if slope is not None and slope > worst_slope.get(fn, (-1, ""))[0]:
            worst_slope[fn] = (slope, INPUTS[inp])
    out["gbench-growth"] = table(["function", "input"] + ["ns at %d B" % s for s in sizes] + ["ns per added byte"], rows)
    return out


def search_part(g, facts, sse2=None):
    b = iterations(g)
    # glibc's strstr as processors without AVX-512 get it: its cost a byte on the adversarial input.
    worst = None
    for n, x in (iterations(sse2) if sse2 else {}).items():
        _, fn, size, inp = n.split("/")
        if fn == "glibc strstr" and int(size) == 32767 and int(inp) == 2:
            worst = x["cpu_time"] / 32767
    facts["strstr_sse2_adversarial_per_byte"] = "(not run)" if worst is None else "{:.2f}".format(worst)
    t = {}
    for n, x in b.items():
        _, fn, size, inp = n.split("/")
        t[(fn, int(size), int(inp))] = x["cpu_time"]
    big = 32767
    pairs = [("strpos", "glibc strstr"), ("strpos", "glibc memmem"),
             ("vx_replace", "replacing by glibc strstr"), ("vx_replace", "replacing by a loop"),
             ("replacestring, ignore case", "replacing by glibc strcasestr"),
             ("replacestring, ignore case", "replacing by a loop, ignore case")]
    rows = []
    for fn in sorted({k[0] for k in t}, key=lambda f: list(dict.fromkeys(k[0] for k in t)).index(f)):
        r = [fn] + ["{:,.0f}".format(t[(fn, big, i)]) if (fn, big, i) in t else "" for i in range(len(SEARCH_INPUTS))]
        lin = []
        for i in range(len(SEARCH_INPUTS)):
            a, z = t.get((fn, 4096, i)), t.get((fn, big, i))
            lin.append("" if a is None or z is None else "{:.2f}".format((z / big) / (a / 4096)))
        rows.append(r + [" / ".join(lin)])
    out = {"search": table(["search at 32 KiB, ns"] + SEARCH_INPUTS + ["ns a byte at 32 KiB ÷ at 4 KiB, per input"], rows)}
    rows = []
    for mine, ref in pairs:
        rows.append(["%s ÷ %s" % (mine, ref)] + [ratio(t.get((mine, big, i)), t.get((ref, big, i))) for i in range(len(SEARCH_INPUTS))])
    out["search-ratios"] = table(["at 32 KiB"] + SEARCH_INPUTS, rows)

    def r(mine, ref, i=0):
        return need(t.get((mine, big, i)), mine) / need(t.get((ref, big, i)), ref)

    facts["strpos_strstr"] = "{:.2f}".format(r("strpos", "glibc strstr"))
    facts["strpos_memmem"] = "{:.2f}".format(r("strpos", "glibc memmem"))
    facts["replace_strstr"] = "{:.2f}".format(r("vx_replace", "replacing by glibc strstr"))
    facts["replace_loop"] = "{:.2f}".format(r("vx_replace", "replacing by a loop"))
    facts["replace_strstr_dense"] = "{:.2f}".format(r("vx_replace", "replacing by glibc strstr", 1))
    facts["fold_strcasestr"] = "{:.2f}".format(r("replacestring, ignore case", "replacing by glibc strcasestr"))
    facts["fold_loop"] = "{:.2f}".format(r("replacestring, ignore case", "replacing by a loop, ignore case"))
    facts["strstr_english_ns"] = ns(t[("glibc strstr", big, 0)])
    facts["memmem_english_ns"] = ns(t[("glibc memmem", big, 0)])
    facts["strpos_english_ns"] = ns(t[("strpos", big, 0)])
    facts["strpos_adversarial_ns"] = ns(t[("strpos", big, 2)])
    facts["strpos_near_ns"] = ns(t[("strpos", big, 3)])
    facts["near_per_byte"] = "{:.2f}".format(t[("strpos", big, 3)] / big)
    facts["memmem_near_per_byte"] = "{:.2f}".format(t[("glibc memmem", big, 3)] / big)
    facts["strpos_periodic_ns"] = ns(t[("strpos", big, 4)])
    facts["strstr_periodic_ns"] = ns(t[("glibc strstr", big, 4)])
    # A search that stops at the first match reads a few bytes of the dense input, whatever its
    # length: no growth to tell there.
    first_only = ("strpos", "glibc strstr", "glibc memmem")
    lin = [(t[(fn, big, i)] / big) / (t[(fn, 4096, i)] / 4096) for (fn, s, i) in t
           if s == big and (fn, 4096, i) in t and not (i == 1 and fn in first_only)]
    facts["search_linear"] = spread(lin, what="linearity")[0]
    adversarial = [(t[(fn, big, i)] / big) / (t[(fn, 4096, i)] / 4096) for (fn, s, i) in t
                   if s == big and i >= 2 and (fn, 4096, i) in t and not fn.startswith(("glibc", "replacing"))]
    facts["search_linear_adversarial"] = spread(adversarial, what="linearity, adversarial")[0]
    # Against each of glibc's references: strstr, memmem, and for the case-blind search glibc's
    # own case-blind one.
    checks = [("`strpos` against `strstr`", r("strpos", "glibc strstr")),
              ("against `memmem`", r("strpos", "glibc memmem")),
              ("`vx_replace` against a `strstr` loop", r("vx_replace", "replacing by glibc strstr")),
              ("the case-blind search against a `strcasestr` loop", r("replacestring, ignore case",
                                                                      "replacing by glibc strcasestr"))]
    facts["search_met"] = "; ".join("%s %s" % (k, "met" if v <= LIMITS["lim_search"] else "not met") for k, v in checks)
    m0 = "intern_replacestring, mode 0, ignore case"
    facts["mode0_1mib"] = " / ".join("{:.2f}".format(need(t.get((m0, 1 << 20, i)), "mode 0 1 MiB") / (1 << 20))
                                     for i in range(len(INPUTS)))
    return out


# ---- output -----------------------------------------------------------------------------------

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


# A figure in the template's own text: a number followed by a unit of time, speed, ratio or share.
FIGURE = re.compile(r"\d[\d,.]*\s*(ns|µs|ms|GB/s|MB/s|%|×|times)(?![\w])")


def render(template, tables, facts, folder):
    lint = re.sub(r"\{\{[^}]*\}\}", "", template)
    lint = re.sub(r"```.*?```", "", lint, flags=re.S)
    bad = [m.group(0) for m in FIGURE.finditer(lint)]
    if bad:
        raise SystemExit("the template states figures of its own: " + ", ".join(bad))

    def fill(m):
        key = m.group(1)
        if key.startswith("include:"):  # a section measured by hand, taken as written
            return open(os.path.join(folder, key[8:])).read().rstrip("\n")
        if key.startswith("table:"):
            if key[6:] not in tables:
                raise SystemExit("no table " + key[6:])
            return tables[key[6:]]
        if key not in facts:
            raise SystemExit("no figure " + key)
        return facts[key]
    return re.sub(r"\{\{([^}]*)\}\}", fill, template)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--gbench", required=True)
    ap.add_argument("--gbench-vector-copies", help="the blob benchmarks run with glibc's rep movsb copies off")
    ap.add_argument("--search", required=True, help="the results of bench/str_search_bench")
    ap.add_argument("--search-sse2", help="glibc's strstr again with its AVX-512 variant turned off")
    ap.add_argument("--engine", required=True, nargs="+", help="one or more results of bench/engine.py")
    ap.add_argument("--every", help="a run of every function (bench/engine.py without --per-family)")
    ap.add_argument("--compared", help="a run of the compared jobs alone (bench/engine.py --only-compared): their "
                    "table and figures come from it, each ratio from one run")
    ap.add_argument("--firebird4", help="a run of bench/engine.py on Firebird 4 (VEXAL_FIREBIRD=4), shown beside "
                    "the Firebird 3 run of --every (or of --engine without it)")
    ap.add_argument("--template", default=os.path.join(HERE, "performance.md.in"))
    ap.add_argument("--doc", required=True)
    ap.add_argument("--plot", required=True)
    ap.add_argument("--readme", help="README.md, whose readme-... sections are rewritten")
    a = ap.parse_args()
    facts = {k: "{:g}".format(v) for k, v in LIMITS.items()}
    try:
        engine = merged(a.engine)
        compared = merged([a.compared] + a.engine) if a.compared else None
        every = json.load(open(a.every)) if a.every else None
        tables, plot, floor = engine_part(engine, every, facts, compared)
        tables.update(versions_part(every or engine, json.load(open(a.firebird4)) if a.firebird4 else None, facts))
        vector = json.load(open(a.gbench_vector_copies)) if a.gbench_vector_copies else None
        tables.update(gbench_part(json.load(open(a.gbench)), vector, facts))
        tables.update(search_part(json.load(open(a.search)), facts,
                                  json.load(open(a.search_sse2)) if a.search_sse2 else None))
    except Missing as m:
        raise SystemExit("the results lack a figure the report needs: %s" % m)
    doc = render(open(a.template).read(), tables, facts, os.path.dirname(os.path.abspath(a.template)))
    plot_png(plot, floor, a.plot)
    open(a.doc, "w").write(doc)
    if a.readme:
        text = open(a.readme).read()
        for key in ("readme_compact", "readme_udr"):
            name = key.replace("_", "-")
            pat = re.compile(r"(<!-- BEGIN %s -->).*?(<!-- END %s -->)" % (name, name), re.S)
            if not pat.search(text):
                continue
            text = pat.sub(lambda m: m.group(1) + facts[key] + m.group(2), text)
        open(a.readme, "w").write(text)
    print("written", a.doc, a.plot, a.readme or "")


if __name__ == "__main__":
    main()
