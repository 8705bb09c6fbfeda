#!/usr/bin/env python3
"""Checks a title shot of a first start: a 540x960 PNG with the consent look's Play button in the
level button's green at the level button's place and, around it, the picture of the region where a
new player's first animal is rescued (the meadow's hills: their pale sky above, a hill beside the
button)."""
import struct
import sys
import zlib


def decode(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('not a PNG')
    pos, idat, width, height, ctype = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, ctype = struct.unpack('>IIBB', body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit('unexpected PNG format')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])


def near(a, b):
    return all(abs(p - q) <= 2 for p, q in zip(a, b))


width, height, pixel = decode(sys.argv[1])
if (width, height) != (540, 960):
    raise SystemExit(f'shot is {width}x{height}, not 540x960')
button, sky, hill = (0x4E, 0x9A, 0x5B), (243, 233, 200), (185, 163, 95)
# The consent look's Play lies where the level button does, 300 reference pixels below the centre,
# 560 x 170: left of its label.
checks = [((150, 610), button, 'the consent Play button'), ((270, 120), sky, 'the background'),
          ((40, 630), hill, 'beside the level button')]
for (x, y), want, what in checks:
    got = pixel(x, y)
    if not near(got, want):
        raise SystemExit(f'{what} at {x},{y} is {got}, not {want}')
print('title shot checked')
