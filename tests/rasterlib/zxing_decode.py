#!/usr/bin/env python3
"""Decodes the barcode in a binary PGM image with zxing-cpp.

Usage: zxing_decode.py IMAGE.pgm [addon]
Prints "FORMAT<TAB>TEXT" and exits 0, or exits 1 when nothing is found.
With "addon" an EAN/UPC symbol is only accepted with its add-on.
"""
import sys

import numpy as np
import zxingcpp


def read_pgm(path):
    with open(path, "rb") as f:
        magic = f.readline().strip()
        width, height = map(int, f.readline().split())
        f.readline()  # maximum value
        pixels = f.read()
    assert magic == b"P5"
    return np.frombuffer(pixels, dtype=np.uint8).reshape(height, width)


def main():
    image = read_pgm(sys.argv[1])
    addon = len(sys.argv) > 2 and sys.argv[2] == "addon"
    mode = zxingcpp.EanAddOnSymbol.Require if addon else zxingcpp.EanAddOnSymbol.Ignore
    result = zxingcpp.read_barcode(image, ean_add_on_symbol=mode)
    if result is None or not result.valid:
        return 1
    sys.stdout.write(f"{result.format.name}\t{result.text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
