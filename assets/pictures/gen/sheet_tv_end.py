from svg import Sheet


def build_tv(w, h, regions):
    return Sheet(w, h, "#222222")


def build_end(w, h, regions):
    return Sheet(w, h, "#222222")
