#!/usr/bin/env python3
"""What grows with a shift's length: the heap still live at the end of two or
more heaptrack records of the busy-session benchmark's long mode (run with
--wrap "heaptrack -o FILE" --kill-at-end, shortest first), summed per owner
and printed with the growth from the first record to the last.

The owner of an allocation is the innermost function of its call stack that
belongs to the program (not Qt, the standard library or an unnamed frame);
everything under OpenSSL or Qt's TLS classes counts as one owner. Grouping
by owner instead of by whole stack keeps a container that grows in one place
and shrinks in another from showing as two changes.

  benchmarks/busy_session/heap_growth.py /tmp/shift-4.zst /tmp/shift-12.zst \
      [--events 24000 72000] [--rows 40]

--events: the events each run sent (the benchmark's "sent N events" line);
with them the growth is also given in bytes per event.
"""

import argparse
import collections
import re
import subprocess
import sys

TLS = re.compile(r"SSL|CRYPTO|ASN1|BN_|EVP_|OPENSSL|QSsl|QTls|X509|EC_|BUF_MEM|RSA_", re.IGNORECASE)
FOREIGN = ("Q", "std::", "?", "void Q", "operator", "__", "g_", "clone", "start_thread")
FUNCTION = re.compile(r"[A-Za-z_][A-Za-z_0-9]*(::[~A-Za-z_0-9<>]+)+\(")


def owner(stack):
    if TLS.search(stack):
        return "TLS (OpenSSL and Qt's TLS classes)"
    frames = [frame.split(" (")[0] for frame in stack.split(";") if frame]
    for frame in reversed(frames):
        if frame.startswith(FOREIGN):
            continue
        if FUNCTION.match(frame):
            return frame.split("(")[0]
    return "(no frame of the program) " + ";".join(frames[-2:])


def live_by_owner(record):
    stacks = subprocess.run(
        ["heaptrack_print", "-f", record, "--print-leaks", "0", "--print-peaks", "0", "--print-allocators", "0",
         "--print-temporary", "0", "--flamegraph-cost-type", "leaked", "-F", "/dev/stdout"],
        check=True, capture_output=True, text=True, errors="replace").stdout
    totals = collections.Counter()
    for line in stacks.splitlines():
        stack, _, cost = line.rpartition(" ")
        if not cost.isdigit():
            continue
        # Addresses differ from run to run; the frames' names do not.
        totals[owner(re.sub(r"0x[0-9a-f]+", "?", stack))] += int(cost)
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("records", nargs="+", help="heaptrack records, shortest run first")
    parser.add_argument("--events", nargs="+", type=int, help="events sent in each run")
    parser.add_argument("--rows", type=int, default=40)
    args = parser.parse_args()
    if len(args.records) < 2:
        sys.exit("two records at least")
    if args.events and len(args.events) != len(args.records):
        sys.exit("one --events figure per record")
    runs = [live_by_owner(record) for record in args.records]
    events = args.events[-1] - args.events[0] if args.events else 0
    names = set().union(*runs)
    rows = sorted(((runs[-1][name] - runs[0][name], name) for name in names),
                  key=lambda row: -abs(row[0]))
    print("live bytes at each record's end, growth first to last" + (", bytes per event" if events else ""))
    print("%12s  %s" % ("growth", "  ".join("%11s" % ("run %d" % (i + 1)) for i in range(len(runs)))))
    totals = [sum(run.values()) for run in runs]
    print("%12d  %s  all%s" % (totals[-1] - totals[0], "  ".join("%11d" % total for total in totals),
                               " (%.1f B/event)" % ((totals[-1] - totals[0]) / events) if events else ""))
    for growth, name in rows[:args.rows]:
        per_event = " (%.2f B/event)" % (growth / events) if events else ""
        print("%12d  %s  %s%s" % (growth, "  ".join("%11d" % run[name] for run in runs), name[:150], per_event))


if __name__ == "__main__":
    main()
