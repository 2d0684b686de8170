#!/usr/bin/env python3
"""A window on the X server in DISPLAY, through Xlib. Usage:
  x_window.py grab WINDOW FILE [X Y W H]
                                  the window's pixels as a PPM picture (those
                                  of the rectangle given)
  x_window.py same FILE FILE      exit 0 when two grabs are equal, else 1 and
                                  a line: how many pixels differ, where
  x_window.py cover WINDOW        lays a window over the whole screen for a
                                  moment and takes it away again, so the
                                  window is exposed as a desktop does it
  x_window.py wait WINDOW SECONDS X Y RRGGBB
                                  looks every 50 ms, for up to SECONDS (0:
                                  once), until the pixel at X, Y is within 24
                                  of RRGGBB in each channel: exit 0, else 1;
                                  prints the last colour seen (scripts wait
                                  for a screen by one of its pixels)
  x_window.py close WINDOW        asks the window to close the way a window
                                  manager does: a WM_DELETE_WINDOW client
                                  message (what a title bar's close button
                                  sends)
  x_window.py size WINDOW         prints the window's size, WIDTHxHEIGHT
  x_window.py pointer WINDOW      prints where the pointer is, "X Y" in the
                                  window's pixels
  x_window.py unhint WINDOW       takes away the sizes the window asks a
                                  window manager to keep it at (a window that
                                  is not resizable asks for one size), as a
                                  window manager that sizes any window does
  x_window.py frame WINDOW        prints "X Y WIDTH HEIGHT" of what stands on
                                  the screen for the window: the frame a
                                  window manager put around it, or the
                                  window itself
  x_window.py point WINDOW X Y    prints the window's pixel "X Y" that shows
                                  the point X, Y of the game's 1024 x 768
                                  picture, scaled to fit the window and
                                  centred as the game draws it
  x_window.py wm SECONDS WINDOW   waits until a window manager runs on the
                                  screen (it names itself on the root window,
                                  _NET_SUPPORTING_WM_CHECK) and has framed
                                  the window (it is no longer the root
                                  window's child): exit 0, else 1
WINDOW is decimal or 0x hex."""
import ctypes
import ctypes.util
import sys
import time


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as they are read here.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pad", ctypes.c_long * 32)]


ZPIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value


def xlib():
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(XWindowAttributes)]
    lib.XGetImage.restype = ctypes.POINTER(XImage)
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    lib.XGetPixel.restype = ctypes.c_ulong
    lib.XGetPixel.argtypes = [ctypes.POINTER(XImage), ctypes.c_int, ctypes.c_int]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XCreateSimpleWindow.restype = ctypes.c_ulong
    lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    lib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = lib.XOpenDisplay(None)
    if not display:
        sys.exit("x_window: no display")
    return lib, display


def attributes_of(lib, display, window):
    attributes = XWindowAttributes()
    if not lib.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        sys.exit("x_window: no window %#x" % window)
    return attributes


def grab(window, path, area=None):
    lib, display = xlib()
    attributes = attributes_of(lib, display, window)
    left, top, width, height = area or (0, 0, attributes.width, attributes.height)
    image = lib.XGetImage(display, window, left, top, width, height, ALL_PLANES, ZPIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        sys.exit("x_window: the server gave no 32-bit picture of %#x" % window)
    pitch = image.contents.bytes_per_line
    data = ctypes.string_at(image.contents.data, pitch * height)
    lib.XDestroyImage(image)
    lib.XCloseDisplay(display)
    # A 24-bit TrueColor server's pixels are B, G, R, pad in memory.
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[y * pitch:y * pitch + width * 4]
        rgb[y * width * 3 + 0:(y + 1) * width * 3:3] = row[2::4]
        rgb[y * width * 3 + 1:(y + 1) * width * 3:3] = row[1::4]
        rgb[y * width * 3 + 2:(y + 1) * width * 3:3] = row[0::4]
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height))
        out.write(rgb)


def read_ppm(path):
    with open(path, "rb") as source:
        magic, size, _, pixels = source.read().split(b"\n", 3)
    width, height = (int(v) for v in size.split())
    return width, height, pixels


def same(path_a, path_b):
    wa, ha, a = read_ppm(path_a)
    wb, hb, b = read_ppm(path_b)
    if (wa, ha) != (wb, hb):
        print("the sizes differ: %dx%d and %dx%d" % (wa, ha, wb, hb))
        return 1
    if a == b:
        return 0
    count = 0
    left, top, right, bottom = wa, ha, -1, -1
    pitch = wa * 3
    for y in range(ha):
        row_a, row_b = a[y * pitch:(y + 1) * pitch], b[y * pitch:(y + 1) * pitch]
        if row_a == row_b:
            continue
        for x in range(wa):
            if row_a[x * 3:x * 3 + 3] != row_b[x * 3:x * 3 + 3]:
                count += 1
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    print("%d pixels differ, within x %d..%d, y %d..%d" % (count, left, right, top, bottom))
    return 1


def cover(window):
    lib, display = xlib()
    attributes_of(lib, display, window)
    root = lib.XDefaultRootWindow(display)
    root_attributes = attributes_of(lib, display, root)
    veil = lib.XCreateSimpleWindow(display, root, 0, 0, root_attributes.width,
                                   root_attributes.height, 0, 0, 0x00FF00FF)
    lib.XMapRaised(display, veil)
    lib.XSync(display, 0)
    time.sleep(0.2)
    lib.XDestroyWindow(display, veil)
    lib.XSync(display, 0)
    lib.XCloseDisplay(display)


def wait(window, seconds, x, y, wanted):
    lib, display = xlib()
    deadline = time.monotonic() + seconds
    while True:
        image = lib.XGetImage(display, window, x, y, 1, 1, ALL_PLANES, ZPIXMAP)
        if not image:
            sys.exit("x_window: %#x has no pixel at %d, %d" % (window, x, y))
        # A 24-bit TrueColor visual, as Xvfb's default screen has.
        pixel = lib.XGetPixel(image, 0, 0)
        lib.XDestroyImage(image)
        colour = ((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF)
        near = all(abs(a - b) <= 24 for a, b in zip(colour, wanted))
        if near or time.monotonic() >= deadline:
            print("%02x%02x%02x" % colour)
            lib.XCloseDisplay(display)
            return 0 if near else 1
        time.sleep(0.05)


# The game's picture, as the game letterboxes it into its window.
PICTURE = (1024, 768)


def window_size(window):
    lib, display = xlib()
    attributes = attributes_of(lib, display, window)
    lib.XCloseDisplay(display)
    return attributes.width, attributes.height


def point(window, x, y):
    width, height = window_size(window)
    scale = min(width / PICTURE[0], height / PICTURE[1])
    shown = (max(1, round(PICTURE[0] * scale)), max(1, round(PICTURE[1] * scale)))
    left, top = (width - shown[0]) // 2, (height - shown[1]) // 2
    print("%d %d" % (left + int(x * scale), top + int(y * scale)))


def parent_of(lib, display, window):
    lib.XQueryTree.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
        ctypes.POINTER(ctypes.c_uint)]
    lib.XFree.argtypes = [ctypes.c_void_p]
    root_out, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.c_void_p(), ctypes.c_uint()
    if not lib.XQueryTree(display, window, ctypes.byref(root_out), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        sys.exit("x_window: no window %#x" % window)
    if children:
        lib.XFree(children)
    return parent.value


def framed(lib, display, window, root):
    return parent_of(lib, display, window) != root


def outer_frame(window):
    lib, display = xlib()
    root = lib.XDefaultRootWindow(display)
    outer = window
    while parent_of(lib, display, outer) not in (0, root):
        outer = parent_of(lib, display, outer)
    attributes = attributes_of(lib, display, outer)
    lib.XCloseDisplay(display)
    print("%d %d %d %d" % (attributes.x, attributes.y, attributes.width, attributes.height))


def pointer(window):
    lib, display = xlib()
    lib.XQueryPointer.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_uint)]
    root, child = ctypes.c_ulong(), ctypes.c_ulong()
    root_x, root_y, x, y = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    buttons = ctypes.c_uint()
    lib.XQueryPointer(display, window, ctypes.byref(root), ctypes.byref(child),
                      ctypes.byref(root_x), ctypes.byref(root_y), ctypes.byref(x),
                      ctypes.byref(y), ctypes.byref(buttons))
    lib.XCloseDisplay(display)
    print("%d %d" % (x.value, y.value))


def unhint(window):
    lib, display = xlib()
    lib.XSetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
    # An XSizeHints whose flags, its first field, say nothing is asked.
    hints = ctypes.create_string_buffer(256)
    lib.XSetWMNormalHints(display, window, hints)
    lib.XFlush(display)
    lib.XCloseDisplay(display)


def window_manager(seconds, window):
    lib, display = xlib()
    lib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    lib.XFree.argtypes = [ctypes.c_void_p]
    check = lib.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 0)
    root = lib.XDefaultRootWindow(display)
    deadline = time.monotonic() + seconds
    while True:
        kind, form = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        lib.XGetWindowProperty(display, root, check, 0, 1, 0, 0, ctypes.byref(kind),
                               ctypes.byref(form), ctypes.byref(count), ctypes.byref(after),
                               ctypes.byref(data))
        if data:
            lib.XFree(data)
        managed = count.value > 0 and framed(lib, display, window, root)
        if managed or time.monotonic() >= deadline:
            lib.XCloseDisplay(display)
            return 0 if managed else 1
        time.sleep(0.05)


def close(window):
    lib, display = xlib()
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = lib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = lib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    if not lib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit("x_window: the server refused the message")
    lib.XFlush(display)
    lib.XCloseDisplay(display)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "grab" and len(sys.argv) in (4, 8):
        area = tuple(int(v) for v in sys.argv[4:8]) if len(sys.argv) == 8 else None
        grab(int(sys.argv[2], 0), sys.argv[3], area)
    elif command == "same" and len(sys.argv) == 4:
        sys.exit(same(sys.argv[2], sys.argv[3]))
    elif command == "cover" and len(sys.argv) == 3:
        cover(int(sys.argv[2], 0))
    elif command == "close" and len(sys.argv) == 3:
        close(int(sys.argv[2], 0))
    elif command == "size" and len(sys.argv) == 3:
        print("%dx%d" % window_size(int(sys.argv[2], 0)))
    elif command == "pointer" and len(sys.argv) == 3:
        pointer(int(sys.argv[2], 0))
    elif command == "unhint" and len(sys.argv) == 3:
        unhint(int(sys.argv[2], 0))
    elif command == "frame" and len(sys.argv) == 3:
        outer_frame(int(sys.argv[2], 0))
    elif command == "point" and len(sys.argv) == 5:
        point(int(sys.argv[2], 0), int(sys.argv[3]), int(sys.argv[4]))
    elif command == "wm" and len(sys.argv) == 4:
        sys.exit(window_manager(float(sys.argv[2]), int(sys.argv[3], 0)))
    elif command == "wait" and len(sys.argv) == 7:
        sys.exit(wait(int(sys.argv[2], 0), float(sys.argv[3]), int(sys.argv[4]),
                      int(sys.argv[5]), bytes.fromhex(sys.argv[6])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
