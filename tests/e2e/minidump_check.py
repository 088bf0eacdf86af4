#!/usr/bin/env python3
"""Reads a minidump and checks it: a thread list, a module list and an
exception stream with the expected code (and, when given, parameters).
Usage: minidump_check.py DUMP CODE [PARAMETER ...]   (numbers in hex)"""
import struct
import sys

THREAD_LIST, MODULE_LIST, EXCEPTION = 3, 4, 6


def main():
    path, code = sys.argv[1], int(sys.argv[2], 16)
    parameters = [int(p, 16) for p in sys.argv[3:]]
    data = open(path, "rb").read()
    signature, _, count, directory = struct.unpack_from("<4sIII", data, 0)
    if signature != b"MDMP":
        sys.exit(f"{path}: not a minidump")
    streams = {}
    for i in range(count):
        kind, size, rva = struct.unpack_from("<III", data, directory + 12 * i)
        streams[kind] = (size, rva)
    for kind, name in ((THREAD_LIST, "thread list"), (MODULE_LIST, "module list"), (EXCEPTION, "exception")):
        if kind not in streams:
            sys.exit(f"{path}: no {name} stream")
    threads = struct.unpack_from("<I", data, streams[THREAD_LIST][1])[0]
    modules = struct.unpack_from("<I", data, streams[MODULE_LIST][1])[0]
    if threads < 1 or modules < 1:
        sys.exit(f"{path}: {threads} threads, {modules} modules")
    rva = streams[EXCEPTION][1]
    found, _flags, _record, _address, number = struct.unpack_from("<IIQQI", data, rva + 8)
    found_parameters = list(struct.unpack_from("<%dQ" % number, data, rva + 8 + 32)) if number else []
    if found != code:
        sys.exit(f"{path}: exception {found:#x}, expected {code:#x}")
    if parameters and found_parameters[: len(parameters)] != parameters:
        sys.exit(f"{path}: parameters {[hex(p) for p in found_parameters]}, expected {[hex(p) for p in parameters]}")
    print(f"{path}: exception {found:#x}, {threads} threads, {modules} modules")


if __name__ == "__main__":
    main()
