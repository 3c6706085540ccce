#!/usr/bin/env python3
"""Writes the snapshot seeds of the fuzzing corpus: a C64 snapshot in the emulator's module
layout (header, MAINCPU, C64MEM, CIA1, CIA2, VIC-II, GLUE) whose RAM holds the demo program,
and a copy cut short inside the memory module. Usage: fuzz/make_seeds.py demo.prg out-dir"""
import struct
import sys


def module(name, major, minor, body):
    head = name.encode().ljust(16, b"\0") + bytes([major, minor])
    return head + struct.pack("<I", 22 + len(body)) + body


def main():
    prg = open(sys.argv[1], "rb").read()
    out = sys.argv[2]
    load = prg[0] | prg[1] << 8
    ram = bytearray(65536)
    ram[load:load + len(prg) - 2] = prg[2:]
    ram[0x0314:0x0316] = bytes([0x31, 0xEA])
    header = b"VICE Snapshot File\x1a" + bytes([1, 1]) + b"C64".ljust(16, b"\0")
    # Clock, A, X, Y, SP, PC, status, last opcode, IRQ/NMI clocks.
    cpu = struct.pack("<IBBBBHBB", 123456, 0x37, 0x01, 0x0E, 0xF6, 0x080D, 0x24, 0x78) + bytes(8)
    mem = bytes([0x37, 0x2F, 1, 1]) + bytes(ram) + bytes(10)
    cia1 = bytes([0x7F, 0xFF, 0xFF, 0x00, 0x25, 0x40, 0xFF, 0xFF, 0, 0, 0, 0x01, 0, 0x81, 0x11, 0x08]) + bytes(20)
    cia2 = bytes([0x97, 0xFF, 0x3F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x01, 0, 0x00, 0x08, 0x08]) + bytes(20)
    # Fast VIC-II 1.1: colour RAM at 65, the 48 registers at 1141, 1251 bytes in all.
    vic = bytearray(1251 - 22)
    vic[65 - 22:65 - 22 + 1024] = bytes([14] * 1024)
    regs = bytearray(48)
    regs[0x11], regs[0x12], regs[0x16], regs[0x18], regs[0x19], regs[0x1A] = 0x1B, 0x80, 0xC8, 0x15, 0x71, 0xF1
    regs[0x20], regs[0x21] = 0xFE, 0xF6
    vic[1141 - 22:1141 - 22 + 48] = regs
    snap = (header + module("MAINCPU", 1, 1, cpu) + module("C64MEM", 0, 0, mem) + module("CIA1", 1, 1, cia1)
            + module("CIA2", 1, 1, cia2) + module("VIC-II", 1, 1, bytes(vic)) + module("GLUE", 1, 0, bytes(200)))
    open(out + "/demo.vsf", "wb").write(snap)
    open(out + "/short.vsf", "wb").write(snap[:1200])


main()
