#!/usr/bin/env python3
"""Writes the hand-made seeds of fuzz/corpus/ from the golden files of the
tests and a few damaged variants. Run once; the fuzzers grow their own
corpus in build/fuzz, and only regression inputs are added here by hand
(named regression-*). Every seed starts with the target's selector byte."""
import os
import struct

ROOT = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(ROOT, "..", "tests", "golden")


def golden(name):
    with open(os.path.join(GOLDEN, name), "rb") as f:
        return f.read()


def seed(target, name, data):
    folder = os.path.join(ROOT, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def record(day, amount, account, counter, text=b"", a=b" ", b=b" "):
    return struct.pack("<hqhh", day, amount, account, counter) + text.ljust(30, b" ")[:30] + a + b


def structure():
    full = golden("structure_full.vlm")
    seed("structure", "full-dmy", b"\x00" + full)
    seed("structure", "full-ymd-slash", b"\x05" + full)
    seed("structure", "carry-next", b"\x01" + golden("carry_forward_next.vlm"))
    seed("structure", "chart-remap", b"\x02" + golden("chart_remap.vlm"))
    seed("structure", "cut-in-chart", b"\x00" + full[: full.find(b'"Aufwand"')])
    seed("structure", "old-magic", b"\x00" + full.replace(b"WINVLM", b"WINVLX", 1))
    seed("structure", "protected", b"\x00" + full.replace(b'"FFFF', b'"FFFFFFFF', 1).replace(b"\r\n 0 \r\n", b"\r\n 1 \r\n", 1))
    seed("structure", "head-only", b"\x00" + full[: full.find(b" 8 \r\n")])


def transactions():
    seed("transactions", "input-readwrite", b"\x00" + golden("transactions_input.tra"))
    seed("transactions", "input-readonly", b"\x04" + golden("transactions_input.tra"))
    seed("transactions", "calendar-year", b"\x01" + golden("transactions_normalised.tra"))
    seed("transactions", "short-period", b"\x02" + golden("chart_remap.tra"))
    seed("transactions", "no-income-classes", b"\x03" + golden("carry_forward_next.tra"))
    damaged = (record(188, 50000, 10, 2, b"gut") + record(400, 50000, 10, 2) + record(188, 1, 10, 14)
               + record(188, 1, 0, 2) + record(0, 0, 0, 0) + b"PARTIAL")
    seed("transactions", "damaged-records", b"\x00" + damaged)
    seed("transactions", "empty", b"\x00")


def settings():
    seed("settings", "ini-skip-start", b"\x00" + b"44614" + struct.pack("<h", 1))
    seed("settings", "ini-short", b"\x00" + b"446")
    seed("settings", "lastsys", b"\x01" + b"demo.vlm    ")
    seed("settings", "lastsys-long", b"\x01" + b"verylongname.vlm and more")
    seed("settings", "lastman", b"\x02" + b"Muster AG".ljust(50, b" "))
    ini = b"[intl]\r\nsDate=.\r\nsShortDate=dd.MM.yy\r\nsDecimal=,\r\nsThousand='\r\n\r\n[windows]\r\nspooler=yes\r\n"
    seed("settings", "winini-full", b"\x03" + ini)
    seed("settings", "winini-sparse", b"\x07" + b"; comment\n[Intl]\n  sdate = / \n[intl]\nsDate=-\n[other]\nx=1")
    seed("settings", "winini-empty", b"\x0b")


def dates_amounts():
    # byte 0: settings; byte 1 bits 2-3: full date, short date, quiet short date, amount
    for name, s0, s1, text in [
        ("full-dmy", 0, 0x00, b"31.12.2026"),
        ("full-ymd-slash", 5, 0x00, b"2028/02/29"),
        ("full-mdy-space", 13, 0x00, b"2 29 27"),
        ("short-dmy", 0, 0x04, b"1.7"),
        ("short-mdy-refused", 1, 0x04, b"13/31"),
        ("short-quiet", 36, 0x08, b"30.2"),
        ("amount-plain", 0, 0x0C, b"1234.5678"),
        ("amount-comma", 72, 0x0C, b"-1 000,505"),
        ("amount-exponent", 144, 0x0D, b"1.5e3"),
        ("amount-huge", 0, 0x0E, b"99999999999999999999.99995"),
    ]:
        seed("dates_amounts", name, bytes([s0, s1]) + text)


def records():
    seed("records", "memo-remap", b"\x00" + golden("chart_remap.mem"))
    seed("records", "memo-owners", b"\x00" + struct.pack("<h", -32768) + b"x" * 500 + struct.pack("<h", 7) + b" " * 500 + b"tail")
    seed("records", "plan-next", b"\x01" + golden("carry_forward_next.pla"))
    seed("records", "plan-damaged", b"\x01" + golden("chart_remap.pla")[:144] + struct.pack("<i", 175000001) * 36 + b"short")
    seed("records", "clients-next", b"\x02" + golden("carry_forward_clients.man"))
    seed("records", "clients-cut", b"\x05" + golden("carry_forward_clients.man")[:1000])


if __name__ == "__main__":
    structure()
    transactions()
    settings()
    dates_amounts()
    records()
