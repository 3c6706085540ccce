#!/usr/bin/env python3
"""Writes the demo program used for the README screenshot and as a fuzzing seed: a BASIC
line "10 SYS2061" at $0801, then hand-assembled code that clears the screen, prints a line,
sets the border and background colours and runs a raster interrupt until a key is pressed.
Usage: tools/make_demo_prg.py out.prg"""
import sys

OPS = {  # mnemonic, mode -> opcode
    ("SEI", "imp"): 0x78, ("CLI", "imp"): 0x58, ("RTS", "imp"): 0x60, ("INX", "imp"): 0xE8,
    ("TXA", "imp"): 0x8A, ("LDA", "imm"): 0xA9, ("LDX", "imm"): 0xA2, ("LDY", "imm"): 0xA0,
    ("AND", "imm"): 0x29, ("CMP", "imm"): 0xC9, ("LDA", "abs"): 0xAD, ("LDA", "absx"): 0xBD,
    ("STA", "abs"): 0x8D, ("STA", "absx"): 0x9D, ("STX", "abs"): 0x8E, ("LDX", "abs"): 0xAE,
    ("INC", "abs"): 0xEE, ("JSR", "abs"): 0x20, ("JMP", "abs"): 0x4C, ("BEQ", "rel"): 0xF0,
    ("BNE", "rel"): 0xD0, ("STY", "abs"): 0x8C,
}
SIZE = {"imp": 1, "imm": 2, "zp": 2, "rel": 2, "abs": 3, "absx": 3}

SOURCE = """
start   SEI
        LDA #$00
        STA $D020
        STA $D021
        JSR clear
        LDX #$00
msgloop LDA message,X
        BEQ msgdone
        STA $05EA,X
        LDA #$01
        STA $D9EA,X
        INX
        BNE msgloop
msgdone LDA #<irq
        STA $0314
        LDA #>irq
        STA $0315
        LDA #$7F
        STA $DC0D
        LDA #$01
        STA $D01A
        LDA #$80
        STA $D012
        LDA $D011
        AND #$7F
        STA $D011
        CLI
wait    JSR $FFE4
        BEQ wait
        SEI
        LDA #$31
        STA $0314
        LDA #$EA
        STA $0315
        LDA #$00
        STA $D01A
        LDA #$81
        STA $DC0D
        CLI
        RTS
clear   LDA #$20
        LDX #$00
clrloop STA $0400,X
        STA $0500,X
        STA $0600,X
        STA $06E8,X
        INX
        BNE clrloop
        LDY #$0E
        STY $02A7
        RTS
irq     INC $D019
        LDX counter
        INX
        STX counter
        TXA
        AND #$0F
        STA $D020
        JMP $EA31
"""


def screen_codes(text):
    out = []
    for ch in text:
        out.append(ord(ch) - 64 if "A" <= ch <= "Z" else ord(ch))
    return out


def assemble(origin):
    lines = []
    for raw in SOURCE.strip("\n").splitlines():
        label = raw[:8].strip() or None
        parts = raw[8:].split(None, 1)
        lines.append((label, parts[0], parts[1] if len(parts) > 1 else ""))

    def mode_of(mn, arg):
        if not arg:
            return "imp"
        if arg.startswith("#"):
            return "imm"
        if mn in ("BEQ", "BNE"):
            return "rel"
        if arg.endswith(",X"):
            return "absx"
        return "abs"

    labels, pc = {}, origin
    for label, mn, arg in lines:
        if label:
            labels[label] = pc
        pc += SIZE[mode_of(mn, arg)]
    labels["counter"] = pc
    labels["message"] = pc + 1

    def value(expr):
        lo = expr.startswith("<")
        hi = expr.startswith(">")
        expr = expr.lstrip("<>")
        v = int(expr[1:], 16) if expr.startswith("$") else labels[expr]
        return v & 0xFF if lo else (v >> 8) & 0xFF if hi else v

    out, pc = [], origin
    for label, mn, arg in lines:
        mode = mode_of(mn, arg)
        out.append(OPS[(mn, mode)])
        if mode == "imm":
            out.append(value(arg[1:]))
        elif mode == "rel":
            off = value(arg) - (pc + 2)
            assert -128 <= off <= 127
            out.append(off & 0xFF)
        elif mode in ("abs", "absx"):
            v = value(arg.split(",")[0])
            out += [v & 0xFF, v >> 8]
        pc += SIZE[mode]
    out.append(0)  # counter
    out += screen_codes("KORVADIN DEMO") + [0]
    return out


def main():
    stub_at = 0x0801
    code_at = 0x080D
    stub = [0x0B, 0x08, 0x0A, 0x00, 0x9E] + [ord(c) for c in str(code_at)] + [0x00, 0x00, 0x00]
    assert stub_at + len(stub) == code_at
    data = bytes([stub_at & 0xFF, stub_at >> 8] + stub + assemble(code_at))
    with open(sys.argv[1], "wb") as f:
        f.write(data)


main()
