#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference model of the Miretan plan calculation.

An independent re-implementation in Python of the whole calculation run
behind `miretan-plan`: numeric text, settings tables, range lookups, the
plan table layout, the month-by-month run and the trimming of empty rows.
It is meant for differential testing (see diff_plan.py), so it follows the
plan's rules step by step, in the order of the reads, and raises the same
errors at the same points.

Extended-precision decimals are exact Fractions rounded after every single
operation to the x87 80-bit format (64-bit significand, round to nearest
even, subnormals kept); a result beyond the largest finite value raises
"Floating point overflow".

Run this file directly to check the plan's worked examples.
"""

from fractions import Fraction
import sys

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

# --------------------------------------------------------------------------
# Errors (their text is what the error box shows, before the full stop rule)


class PlanError(Exception):
    def __init__(self, message):
        super().__init__(message)
        self.message = message


QUOTED_TEXT_LIMIT = 120   # longer texts keep their first 80 and last 30 characters


def _shown(ch):
    code = ord(ch)
    if ch in "\t\n\r":
        return {"\t": "\\t", "\n": "\\n", "\r": "\\r"}[ch]
    if code < 0x20 or code == 0x7F:
        return "\\x%02X" % code
    if 0x80 <= code <= 0x9F or code in (0x2028, 0x2029) or 0x202A <= code <= 0x202E \
            or 0x2066 <= code <= 0x2069:
        return "\\u%04X" % code
    return ch


def quote_user_text(text):
    """A user's text as a message quotes it: control characters escaped, one line,
    a long text shortened around an ellipsis."""
    shown = [_shown(ch) for ch in text]
    if len(shown) > QUOTED_TEXT_LIMIT:
        shown = shown[:80] + ["\u2026"] + shown[-30:]
    return "".join(shown)


def integer_error(text):
    return PlanError("'%s' is not a valid integer value" % quote_user_text(text))


def decimal_error(text):
    return PlanError("'%s' is not a valid floating point value" % quote_user_text(text))


INT_OVERFLOW = "Integer overflow"
FP_OVERFLOW = "Floating point overflow"
FP_INVALID = "Invalid floating point operation"


def error_box_text(message):
    """The message as the error box shows it: a full stop is appended when
    the last character sorts after '.'."""
    if message and message[-1] > ".":
        return message + "."
    return message


# --------------------------------------------------------------------------
# Extended precision

EXT_MANT_BITS = 64
EXT_MIN_EXP = -16382          # exponent of the smallest normal number
EXT_QUANTUM_MIN = EXT_MIN_EXP - (EXT_MANT_BITS - 1)   # 2^-16445, smallest subnormal
EXT_LIMIT = 1 << 16384        # first value beyond the largest finite one

ZERO = Fraction(0)


def _floor_log2(n, d):
    """floor(log2(n/d)) for positive integers n, d."""
    e = n.bit_length() - d.bit_length()
    # now 2^(e-1) < n/d < 2^(e+1)
    if e >= 0:
        if n < (d << e):
            e -= 1
    else:
        if (n << -e) < d:
            e -= 1
    return e


def _round_div_half_even(n, d):
    q, r = divmod(n, d)
    twice = 2 * r
    if twice > d or (twice == d and (q & 1)):
        q += 1
    return q


def round_ext(x, overflow_message=FP_OVERFLOW):
    """Rounds an exact rational to the nearest extended-precision value
    (ties to even). Raises PlanError(overflow_message) if it overflows."""
    if x == 0:
        return ZERO
    neg = x < 0
    a = -x if neg else x
    n, d = a.numerator, a.denominator
    e = _floor_log2(n, d)
    q = max(e - (EXT_MANT_BITS - 1), EXT_QUANTUM_MIN)
    # a / 2^q rounded to an integer
    if q >= 0:
        m = _round_div_half_even(n, d << q)
        r = Fraction(m << q)
    else:
        m = _round_div_half_even(n << -q, d)
        r = Fraction(m, 1 << -q)
    if r >= EXT_LIMIT:
        raise PlanError(overflow_message)
    return -r if neg else r


def fadd(a, b):
    return round_ext(a + b)


def fsub(a, b):
    return round_ext(a - b)


def fmul(a, b):
    return round_ext(a * b)


def fdiv(a, b):
    if b == 0:
        raise PlanError(FP_INVALID if a == 0 else "Floating point division by zero")
    return round_ext(a / b)


def to_ext(i):
    """A 32-bit integer converted to extended: always exact."""
    return Fraction(i)


# --------------------------------------------------------------------------
# 32-bit integers

INT_MIN = -(1 << 31)
INT_MAX = (1 << 31) - 1


def check32(v):
    if v < INT_MIN or v > INT_MAX:
        raise PlanError(INT_OVERFLOW)
    return v


def iadd(a, b):
    return check32(a + b)


def imul(a, b):
    return check32(a * b)


# --------------------------------------------------------------------------
# Numeric text

DIGITS = "0123456789"
HEXDIGITS = "0123456789abcdefABCDEF"


def parse_integer(text):
    s = text
    i = 0
    n = len(s)
    while i < n and s[i] == " ":
        i += 1
    neg = False
    if i < n and s[i] in "+-":
        neg = s[i] == "-"
        i += 1
    rest = s[i:]
    hex_digits = None
    for prefix in ("0x", "0X", "$", "x", "X"):
        if rest.startswith(prefix):
            cand = rest[len(prefix):]
            if cand and all(c in HEXDIGITS for c in cand):
                hex_digits = cand
            break
    if hex_digits is not None:
        value = int(hex_digits, 16)
        if value >= (1 << 32):
            raise integer_error(text)
        if neg:
            value = (-value) & 0xFFFFFFFF
        if value >= (1 << 31):
            value -= 1 << 32
        return value
    if not rest or not all(c in DIGITS for c in rest):
        raise integer_error(text)
    value = int(rest)
    if neg:
        value = -value
    if value < INT_MIN or value > INT_MAX:
        raise integer_error(text)
    return value


_decimal_cache = {}


def parse_decimal(text):
    try:
        r = _decimal_cache[text]
    except KeyError:
        try:
            r = _parse_decimal(text)
        except PlanError as e:
            r = e
        _decimal_cache[text] = r
    if isinstance(r, PlanError):
        raise PlanError(r.message)
    return r


def _parse_decimal(text):
    s = text
    n = len(s)
    i = 0
    while i < n and s[i] == " ":
        i += 1
    neg = False
    if i < n and s[i] in "+-":
        neg = s[i] == "-"
        i += 1
    j = i
    while i < n and s[i] in DIGITS:
        i += 1
    int_digits = s[j:i]
    frac_digits = ""
    has_comma = False
    if i < n and s[i] == ",":
        has_comma = True
        i += 1
        j = i
        while i < n and s[i] in DIGITS:
            i += 1
        frac_digits = s[j:i]
    if not int_digits and not has_comma:
        raise decimal_error(text)
    exponent = 0
    if i < n and s[i] in "Ee":
        i += 1
        eneg = False
        if i < n and s[i] in "+-":
            eneg = s[i] == "-"
            i += 1
        j = i
        while i < n and s[i] in DIGITS:
            i += 1
        if i > j:
            exponent = int(s[j:i])
            if eneg:
                exponent = -exponent
    while i < n and s[i] == " ":
        i += 1
    if i != n:
        raise decimal_error(text)
    digits = (int_digits + frac_digits).lstrip("0")
    if not digits:
        return ZERO
    scale = exponent - len(frac_digits)
    # decimal magnitude: value lies in [10^(mag-1), 10^mag)
    mag = len(digits) + scale
    if mag > 4940:
        raise decimal_error(text)
    if mag < -4960:
        return ZERO       # far below the smallest subnormal
    if scale >= 0:
        exact = Fraction(int(digits) * 10 ** scale)
    else:
        exact = Fraction(int(digits), 10 ** -scale)
    if neg:
        exact = -exact
    return round_ext(exact, overflow_message=decimal_error(text).message)


def format_integer(v):
    return str(v)


def _lt_pow10(n, d, k):
    """n/d < 10^k."""
    if k >= 0:
        return n < d * 10 ** k
    return n * 10 ** (-k) < d


def _sig18(a):
    """a > 0 exact: (string of 18 significant digits, E) with
    a ~ 0.d1d2..d18 * 10^E, correctly rounded (ties to even)."""
    n, d = a.numerator, a.denominator
    E = len(str(n)) - len(str(d))
    while not _lt_pow10(n, d, E):
        E += 1
    while _lt_pow10(n, d, E - 1):
        E -= 1
    shift = 18 - E
    if shift >= 0:
        m = _round_div_half_even(n * 10 ** shift, d)
    else:
        m = _round_div_half_even(n, d * 10 ** (-shift))
    if m == 10 ** 18:
        m = 10 ** 17
        E += 1
    s = str(m)
    assert len(s) == 18, (s, E)
    return s, E


def _round_digits(digits, keep):
    """Keeps the first `keep` (>= 0) digits of the digit string, rounding
    half away from zero on the first dropped digit. Returns (digit list,
    carry); carry 1 means the result gained a leading digit."""
    kept = [int(c) for c in digits[:keep]]
    dropped_first = int(digits[keep]) if keep < len(digits) else 0
    if dropped_first >= 5:
        i = len(kept) - 1
        while i >= 0 and kept[i] == 9:
            kept[i] = 0
            i -= 1
        if i < 0:
            return [1] + kept, 1
        kept[i] += 1
    return kept, 0


def format_decimal(x):
    """Fixed notation, two decimals, at most 15 significant digits; the
    exponent form from a rounded magnitude of 10^15 on."""
    if x == 0:
        return "0,00"
    neg = x < 0
    digits, E = _sig18(-x if neg else x)
    sign = "-" if neg else ""
    if E <= 15:
        keep = min(E + 2, 15)
        if keep < 0:
            return "0,00"
        kept, carry = _round_digits(digits, keep)
        E2 = E + carry
        if not any(kept):
            return "0,00"
        if E2 <= 15:
            if E2 < 0:
                kept = [0] * (-E2) + kept
                E2 = 0
            kept = kept + [0] * max(0, E2 + 2 - len(kept))
            int_part = "".join(map(str, kept[:E2])) or "0"
            frac_part = "".join(map(str, kept[E2:E2 + 2]))
            return sign + int_part + "," + frac_part
    kept, carry = _round_digits(digits, 15)
    exp10 = E - 1 + carry
    ds = "".join(map(str, kept)).rstrip("0")
    out = sign + ds[0]
    if len(ds) > 1:
        out += "," + ds[1:]
    return out + "E" + "%02d" % exp10


def round_to_integer(x):
    """Nearest integer, ties to even; beyond the 64-bit range: invalid
    operation; beyond the 32-bit range: integer overflow."""
    n, d = x.numerator, x.denominator
    q = _round_div_half_even(n, d) if n >= 0 else -_round_div_half_even(-n, d)
    if q >= (1 << 63) or q < -(1 << 63):
        raise PlanError(FP_INVALID)
    return check32(q)


# --------------------------------------------------------------------------
# Cell tables


class CellTable:
    def __init__(self, cols, rows):
        self.cols = cols
        self.rows = rows
        self.cells = {}

    def get(self, c, r):
        return self.cells.get((c, r), "")

    def set(self, c, r, text):
        if text == "":
            self.cells.pop((c, r), None)
        else:
            self.cells[(c, r)] = text

    def clear(self):
        self.cells = {}


DISCOUNT_RANGES = ["6000-10000000000", "3300-5999", "1900-3299", "1000-1899",
                   "600-999", "200-599", "50-190"]
DISCOUNT_PERCENTS = ["21", "19", "14", "12,5", "10", "6", "4"]

LEADER_ROWS = [
    "4,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 7,0 7,0 7,0 7,0 7,0",
    "3,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 7,0 7,0 7,0 7,0 7,0",
    "2,0 5,0 5,0 5,0 5,0 5,0 5,0 5,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0 7,0",
    "1,0 4,0 4,0 4,0 4,0 4,0 4,0 4,0 5,0 5,0 5,0 5,0 5,0 6,0 6,0 6,0 6,0 6,0 6,0 6,0",
    "0,2 3,0 3,0 3,0 3,0 3,0 3,0 3,0 4,0 4,0 4,0 4,0 4,0 5,0 5,0 5,0 5,0 5,0 5,0 5,0",
    "0,2 2,0 2,0 2,0 2,0 2,0 2,0 2,0 3,0 3,0 3,0 3,0 3,0 4,0 4,0 4,0 4,0 4,0 4,0 4,0",
    "0,2 1,0 1,0 1,0 1,0 1,0 1,0 1,0 2,0 2,0 2,0 2,0 2,0 3,0 3,0 3,0 3,0 3,0 3,0 3,0",
    "· 0,3 0,4 0,5 0,6 0,7 0,8 0,9 1,0 1,0 1,0 1,0 1,0 2,0 2,0 2,0 2,0 2,0 2,0 2,0",
    "· 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,5 0,6 0,7 0,8 0,9 1,0 1,0 1,0 1,0 1,0 1,0 1,0",
    "· · 0,4 0,5 0,6 0,7 0,8 0,9 0,5 0,6 0,7 0,8 0,9 0,4 0,5 0,6 0,7 0,8 0,9 1,0",
    "· · · 0,5 0,6 0,7 0,8 0,9 0,5 0,6 0,7 0,8 0,9 0,4 0,5 0,6 0,7 0,8 0,9 1,0",
    "· · · 0,5 0,6 0,7 0,8 0,9 0,5 0,6 0,7 0,8 0,9 0,4 0,5 0,6 0,7 0,8 0,9 1,0",
]


class Settings:
    """The five settings tables with their default texts."""

    def __init__(self):
        b = CellTable(2, 3)
        for r, (label, value) in enumerate([
                ("Колличество регистраций (ежемесячно)", "2"),
                ("Сумма  старта", "24,00"),
                ("Ежемесячный личный оборот", "60,00")]):
            b.set(0, r, label)
            b.set(1, r, value)
        self.base = b

        d = CellTable(3, 8)
        d.set(0, 0, "Ур")
        d.set(1, 0, "Лично-групповой оборот нетто за календарный месяц")
        d.set(2, 0, "OC, %")
        for i in range(7):
            d.set(0, i + 1, str(7 - i))
            d.set(1, i + 1, DISCOUNT_RANGES[i])
            d.set(2, i + 1, DISCOUNT_PERCENTS[i])
        self.discount = d

        p = CellTable(6, 5)
        rows = [
            ["Квалификация", "Обемная скидка, %", "Стартовая премия в % 1 линия",
             "Групповая премия в % 2 линия", "Премия за глубину структуры в % 3 линия",
             "Вид оплаты"],
            ["Консультант 1", "6", "2", "0", "0", "Продукция"],
            ["Консультант 2", "10-12,5", "4", "2", "0", "Продукция"],
            ["Партнер 1", "14", "4", "3", "0", "Продукция"],
            ["Партнер 2", "19-21", "4", "3", "2", "Денежный"],
        ]
        for r, row in enumerate(rows):
            for c, t in enumerate(row):
                p.set(c, r, t)
        self.premium = p

        lb = CellTable(21, 13)
        lb.set(0, 0, "Бонусная линия")
        for c in range(1, 21):
            lb.set(c, 0, str(c))
        for r, line in enumerate(LEADER_ROWS, start=1):
            lb.set(0, r, str(r))
            for c, t in enumerate(line.split(), start=1):
                lb.set(c, r, "" if t == "·" else t)
        self.leader = lb

        e = CellTable(2, 4)
        for r, (a, v) in enumerate([("Бонус МИРЕТАН", "1,5 или 4"),
                                    ("Менеджерский Бонус", "1,0"),
                                    ("Бонус Развития", "1,0"),
                                    ("V.I.P. Бонус", "1,0")]):
            e.set(0, r, a)
            e.set(1, r, v)
        self.extra = e

    def table(self, name):
        return {"base": self.base, "discount": self.discount, "premium": self.premium,
                "leader": self.leader, "extra": self.extra}[name]


# --------------------------------------------------------------------------
# Range lookups


def _split_range(c):
    k = c.find("-")
    if k < 0:
        # not a range: the lower bound is the empty text, the upper the whole text
        return "", c
    return c[:k], c[k + 1:]


def _range_matches(c, t):
    lower, upper = _split_range(c)
    L = parse_decimal(lower)
    V = parse_decimal(t)
    if L > V:
        return False
    U = parse_decimal(upper)
    V = parse_decimal(t)
    if U < V:
        return False
    return True


def lookup_discount_percent(settings, t):
    tab = settings.discount
    result = "0"
    for r in range(1, 8):
        if _range_matches(tab.get(1, r), t):
            result = tab.get(2, r)
    return result


def lookup_premium_percent(settings, t, column):
    tab = settings.premium
    result = "0"
    for r in range(1, 5):
        c = tab.get(1, r)
        if "-" not in c:
            K = parse_decimal(c)
            V = parse_decimal(t)
            if K == V:
                result = tab.get(column, r)
        else:
            if _range_matches(c, t):
                result = tab.get(column, r)
    return result


# --------------------------------------------------------------------------
# The calculation run


class Plan:
    """One calculation run: the plan table and the run state."""

    def __init__(self, settings, depth=3, months=12, new_mode=False, motivation="28,6"):
        self.s = settings
        self.D = depth
        self.M = months
        self.new = new_mode
        self.motivation = motivation
        self.table = CellTable(1, 1)
        self.gm = [[0] * 24 for _ in range(24)]
        self.Q = 0
        self.g = 0
        self.a = 0
        self.bonus_header_row = 0
        self.total21_row = 0
        self.error = None

    # -- layout
    def layout(self):
        D, M = self.D, self.M
        self.Q = self.total21_row = self.bonus_header_row = self.g = self.a = 0
        t = self.table
        t.cols = M + 1
        t.rows = D + M + 16
        t.clear()
        for n in range(1, M + 1):
            t.set(n, 0, str(n))
        t.set(0, 0, "Месяц")
        t.set(0, 1, "Личные регистрации")
        t.set(0, 2, "Регистрации БП")
        t.set(0, 3, "Численность структуры (1-%d)" % D)
        for n in range(1, D + 1):
            t.set(0, n + 3, "Колличество структур (%d л.)" % n)
        labels = ["Групповой оборот", "Личный оборот БП", "Лично-групповой оборот",
                  "Мотивация", "ОС", "Стартовая премия", "Групповая премия",
                  "Премия за глубину"]
        for i, lab in enumerate(labels):
            t.set(0, D + 4 + i, lab)
        t.set(0, D + 12, "Бонусы МИРЕТАН")
        self.bonus_header_row = D + 12
        for n in range(1, M + 1):
            t.set(0, self.bonus_header_row + n, "%d бонусная линия" % n)
        self.total21_row = self.bonus_header_row + M + 1
        t.set(0, self.total21_row, "Всего 21%-ников")
        t.set(0, self.total21_row + 1, "Расходы")
        t.set(0, self.total21_row + 2, "Общий доход лидера")

    # -- helpers
    def R_text(self):
        return self.s.base.get(1, 0)

    def R_int(self):
        return parse_integer(self.R_text())

    def R_dec(self):
        return parse_decimal(self.R_text())

    def S_dec(self):
        return parse_decimal(self.s.base.get(1, 1))

    def T_dec(self):
        return parse_decimal(self.s.base.get(1, 2))

    def cell(self, c, r):
        return self.table.get(c, r)

    def put(self, c, r, text):
        self.table.set(c, r, text)

    def pgt_row(self):
        return self.D + 6

    def pgt(self, k):
        return parse_decimal(self.cell(k, self.pgt_row()))

    # -- the run
    def run(self):
        try:
            self._run()
        except PlanError as e:
            self.error = e.message
        return self

    def _run(self):
        self.layout()
        self.gm = [[0] * 24 for _ in range(24)]
        self.g = 0
        for m in range(1, self.M + 1):
            if m == 1:
                self.month1()
            else:
                self.month(m)
        self.trim()

    def month1(self):
        D = self.D
        self.put(1, 1, self.R_text())
        self.put(1, 3, self.cell(1, 1))
        self.put(1, 4, self.cell(1, 1))
        self.gm[0][0] = parse_integer(self.cell(1, 1))
        # group turnover
        size = parse_integer(self.cell(1, 3))
        gt = fmul(to_ext(size), self.S_dec())
        self.put(1, D + 4, format_decimal(gt))
        # personal-group turnover
        T = self.T_dec()
        pg = fadd(T, parse_decimal(self.cell(1, D + 4)))
        self.put(1, D + 6, format_decimal(pg))
        self.motivation_step(1)
        # volume discount, month 1
        text = self.cell(1, D + 6)
        v = parse_decimal(text)
        p = parse_decimal(lookup_discount_percent(self.s, text))
        self.put(1, D + 8, format_decimal(fdiv(fmul(p, v), Fraction(100))))
        self.expenses(1)
        self.income(1)

    def motivation_step(self, m):
        R = self.R_dec()
        S = self.S_dec()
        x = fmul(R, S)
        x = fmul(x, parse_decimal(self.motivation))
        x = fdiv(x, Fraction(100))
        self.put(m, self.D + 7, format_decimal(x))

    def month(self, m):
        D, M = self.D, self.M
        self.put(m, 1, self.R_text())
        # line counts
        for n in range(1, D + 1):
            row = n + 3
            if n == 1:
                prev = parse_integer(self.cell(m - 1, row))
                R = self.R_int()
                self.put(m, row, format_integer(iadd(prev, R)))
                continue
            if self.cell(m - 1, n + 2) == "":
                continue
            upper = parse_integer(self.cell(m - 1, n + 2))
            R = self.R_int()
            if self.new and m != n:
                own = parse_integer(self.cell(m - 1, row))
                v = iadd(imul(upper, R), own)
            else:
                v = imul(upper, R)
            self.put(m, row, format_integer(v))
        # growth matrix
        j = m - 1
        gm = self.gm
        for n in range(1, M + 1):
            R = self.R_int()
            if n == 1:
                gm[0][j] = iadd(R, gm[0][j - 1])
            elif self.new and m != n:
                gm[n - 1][j] = iadd(imul(R, gm[n - 2][j - 1]), gm[n - 1][j - 1])
            else:
                gm[n - 1][j] = imul(R, gm[n - 2][j - 1])
        # structure size
        total = 0
        for n in range(1, D + 1):
            c = self.cell(m, n + 3)
            if c != "":
                total = iadd(total, parse_integer(c))
        self.put(m, 3, format_integer(total))
        # partner registrations
        total = 0
        for i in range(0, m):
            total = iadd(total, gm[i][m - 1])
        self.put(m, 2, format_integer(total))
        # group turnover
        gds = self.growth_diagonal_sum(m)
        self.put(m, D + 4, format_decimal(fmul(to_ext(gds), self.S_dec())))
        # partners' personal turnover
        T = self.T_dec()
        k = parse_integer(self.cell(1, 3) if m == 2 else self.cell(m - 1, 2))
        self.put(m, D + 5, format_decimal(fadd(T, fmul(to_ext(k), T))))
        # personal-group turnover
        pg = fadd(parse_decimal(self.cell(m, D + 5)), parse_decimal(self.cell(m, D + 4)))
        self.put(m, D + 6, format_decimal(pg))
        self.motivation_step(m)
        # volume discount
        s = self.discount_earnings(self.cell(m, D + 6), m)
        self.put(m, D + 8, format_decimal(fdiv(s, Fraction(100))))
        # line premiums
        self.line_premium(m, D + 9, 2, 1)
        self.line_premium(m, D + 10, 3, 2)
        self.line_premium(m, D + 11, 4, 3)
        # leader bonus
        q = self.find_qualifying_month(m)
        if q > 0 and q < m:
            self.update_bonus_lines(m)
        if self.cell(m, self.total21_row) != "":
            self.put(m, self.bonus_header_row, format_decimal(self.leader_bonus(m)))
        self.expenses(m)
        self.income(m)

    def growth_diagonal_sum(self, m):
        total = 0
        for i in range(0, m):
            total = iadd(total, self.gm[i][i])
        return total

    def discount_earnings(self, text, n):
        s = ZERO
        for k in range(1, n):
            pk_text = self.cell(k, self.pgt_row())
            PGTk = parse_decimal(pk_text)
            pk = parse_decimal(lookup_discount_percent(self.s, pk_text))
            pn = parse_decimal(lookup_discount_percent(self.s, text))
            R = self.R_dec()
            s = fadd(s, fmul(R, fmul(PGTk, fsub(pn, pk))))
        PGT1 = self.pgt(1)
        pn = parse_decimal(lookup_discount_percent(self.s, text))
        s = fadd(s, fmul(PGT1, pn))
        return s

    def premium_eligible(self, n):
        count = 0
        for k in range(1, n + 1):
            if self.pgt(k) >= 12000:
                count += 1
        return count <= 3

    def line_premium(self, n, row, column, line):
        text = self.cell(n, self.pgt_row())
        d = lookup_discount_percent(self.s, text)
        if parse_decimal(d) < 6:
            return
        if not self.premium_eligible(n):
            return
        q = lookup_premium_percent(self.s, d, column)
        if parse_decimal(q) <= 0:
            return
        if self.cell(n - 1, line + 3) == "":
            return
        T = self.T_dec()
        d = lookup_discount_percent(self.s, text)
        q = lookup_premium_percent(self.s, d, column)
        qv = parse_decimal(q)
        c = parse_integer(self.cell(n - 1, line + 3))
        x = fdiv(fmul(to_ext(c), fmul(qv, T)), Fraction(100))
        self.put(n, row, format_decimal(x))

    def find_qualifying_month(self, n):
        for k in range(1, n + 1):
            v = self.pgt(k)
            if v >= 6000:
                self.Q = round_to_integer(v)
                return k
        return 0

    def update_bonus_lines(self, n):
        v_n = self.pgt(n)
        if self.g == 0:
            N = self.R_int()
        else:
            N = parse_integer(self.cell(self.g + 1, 2))
        threshold = imul(N, self.Q)
        if v_n >= threshold:
            self.g += 1
        total = 0
        for j in range(1, n + 1):
            v = 0 if self.g == 0 else self.gm[j - 1][self.g - 1]
            if v > 0:
                self.put(n, self.bonus_header_row + j, format_integer(v))
                total = iadd(total, v)
        self.put(n, self.total21_row, format_integer(total))

    def leader_bonus(self, n):
        # Changed from the rules: a month without a first bonus line (no structure in the
        # qualifying month) has no 21%-group and gets 0, leaving `a` as it is, instead of
        # failing to read that empty cell.
        if self.cell(n, self.bonus_header_row + 1) == "":
            return ZERO
        s = ZERO
        for k in range(1, n + 1):
            if self.a > 12:
                self.a = 12
            if self.cell(k, self.total21_row) == "":
                continue
            c = parse_integer(self.cell(n, self.bonus_header_row + 1))
            if c > 20:
                c = 20
            P = parse_decimal(self.s.leader.get(c, self.a + 1))
            v = self.deepest_bonus_line_count(k)
            vq = imul(v, self.Q)
            s = fadd(s, fdiv(fmul(to_ext(vq), P), Fraction(100)))
        return s

    def deepest_bonus_line_count(self, k):
        i = self.M + 1
        for line in range(1, self.M + 1):
            if self.cell(k, self.bonus_header_row + line) == "":
                i = line
                break
        self.a = i - 1
        return parse_integer(self.cell(k, self.bonus_header_row + i - 1))

    def expenses(self, m):
        T = self.T_dec()
        self.put(m, self.total21_row + 1, format_decimal(fmul(T, Fraction(-1))))

    def income(self, m):
        s = ZERO
        for row in range(self.D + 7, self.D + 13):
            c = self.cell(m, row)
            if c != "":
                s = fadd(s, parse_decimal(c))
        e = parse_decimal(self.cell(m, self.total21_row + 1))
        self.put(m, self.total21_row + 2, format_decimal(fadd(s, e)))

    def trim(self):
        t = self.table
        M = self.M
        while True:
            N = t.rows
            r = N - 4
            if any(t.get(c, r) != "" for c in range(1, M + 1)):
                return
            for c in range(0, M + 1):
                t.set(c, N - 4, t.get(c, N - 3))
                t.set(c, N - 3, t.get(c, N - 2))
                t.set(c, N - 2, t.get(c, N - 1))
            t.rows = N - 1

    # -- output
    def tsv(self):
        t = self.table
        lines = []
        for r in range(t.rows):
            lines.append("\t".join(tsv_field(t.get(c, r)) for c in range(t.cols)))
        return "".join(line + "\n" for line in lines)

    def row_values(self, row):
        return [self.table.get(c, row) for c in range(1, self.table.cols)]


def tsv_field(text):
    """A cell as the TSV output writes it: a row is always one line."""
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def run_plan(depth=3, months=12, new_mode=False, motivation="28,6", cells=()):
    """Runs the plan with the given settings edits [(table, col, row, text)].
    Returns the finished Plan (plan.error holds the message on failure)."""
    s = Settings()
    for name, c, r, text in cells:
        s.table(name).set(c, r, text)
    return Plan(s, depth, months, new_mode, motivation).run()


# --------------------------------------------------------------------------
# Worked examples


def _check(cond, what, failures):
    if not cond:
        failures.append(what)


def self_check():
    F = []
    E = lambda *xs: list(xs)  # noqa: E731

    # numeric text
    for t, v in [("2", 2), ("+7", 7), ("-0", 0), ("$1F", 31), ("2147483647", 2147483647),
                 ("-2147483648", -2147483648), ("   2", 2), ("$FFFFFFFF", -1)]:
        _check(parse_integer(t) == v, "ParseInteger %r" % t, F)
    for t in ["2147483648", "2,0", "2 ", "", "   "]:
        try:
            parse_integer(t)
            F.append("ParseInteger should fail %r" % t)
        except PlanError as e:
            _check(e.message == "'%s' is not a valid integer value" % t, "msg %r" % t, F)
    for t, v in [("24,00", 24), (" 12,5 ", Fraction(25, 2)), ("10000000000", 10 ** 10),
                 ("1E3", 1000), ("-,5", Fraction(-1, 2)), (",", 0)]:
        _check(parse_decimal(t) == v, "ParseDecimal %r" % t, F)
    for t in ["1.5", "", "-", "1 000"]:
        try:
            parse_decimal(t)
            F.append("ParseDecimal should fail %r" % t)
        except PlanError:
            pass
    for v, t in [(24, "24,00"), (-60, "-60,00"), (0, "0,00"), (Fraction(1, 8), "0,13"),
                 (Fraction(-1, 8), "-0,13"), (Fraction(-4, 1000), "0,00"),
                 (Fraction(-6, 1000), "-0,01"), (Fraction(1234567891, 1000), "1234567,89"),
                 (Fraction(15, 2), "7,50"), (Fraction(15, 1) * 10 ** 19, "1,5E20"),
                 (Fraction(10 ** 15), "1E15")]:
        got = format_decimal(round_ext(Fraction(v)))
        _check(got == t, "FormatDecimal %s -> %s (got %s)" % (v, t, got), F)
    for v, i in [(Fraction(5, 2), 2), (Fraction(7, 2), 4), (Fraction(24999, 10000), 2),
                 (Fraction(-7, 2), -4)]:
        _check(round_to_integer(v) == i, "RoundToInteger %s" % v, F)
    _check(error_box_text("'2,5' is not a valid integer value") ==
           "'2,5' is not a valid integer value.", "full stop", F)

    # lookups
    s = Settings()
    for t, p in [("6000,00", "21"), ("5999,00", "19"), ("5999,50", "0"), ("190,00", "4"),
                 ("195,00", "0"), ("200,00", "6"), ("49,99", "0"), ("10000000000", "21"),
                 ("10000000000,01", "0")]:
        _check(lookup_discount_percent(s, t) == p, "discount lookup %s" % t, F)
    for t, c, p in [("12,5", 3, "2"), ("12,6", 3, "0"), ("6,0", 2, "2"), ("0", 2, "0")]:
        _check(lookup_premium_percent(s, t, c) == p, "premium lookup %s" % t, F)

    # layout
    p = Plan(Settings(), 3, 12)
    p.layout()
    _check(p.table.rows == 31 and p.table.cols == 13 and p.bonus_header_row == 15
           and p.total21_row == 28, "layout 3x12", F)
    p = Plan(Settings(), 12, 12)
    p.layout()
    _check(p.bonus_header_row == 24 and p.total21_row == 37 and p.table.rows == 40,
           "layout 12x12", F)

    # growth, both modes, D=3 M=6
    off = run_plan(3, 6, False)
    _check(off.error is None, "off run", F)
    _check(off.row_values(4) == E("2", "4", "6", "8", "10", "12"), "line 1 off", F)
    _check(off.row_values(5) == E("", "4", "8", "12", "16", "20"), "line 2 off", F)
    _check(off.row_values(6) == E("", "", "8", "16", "24", "32"), "line 3 off", F)
    _check(off.row_values(3) == E("2", "8", "22", "36", "50", "64"), "size off", F)
    _check(off.row_values(2) == E("", "8", "22", "52", "114", "240"), "partners off", F)
    _check(off.row_values(7) == E("48,00", "144,00", "336,00", "720,00", "1488,00",
                                  "3024,00"), "group turnover", F)
    _check(off.row_values(8) == E("", "180,00", "540,00", "1380,00", "3180,00", "6900,00"),
           "bp turnover off", F)
    _check(off.row_values(9) == E("108,00", "324,00", "876,00", "2100,00", "4668,00",
                                  "9924,00"), "pgt off", F)
    _check(off.row_values(10) == ["13,73"] * 6, "motivation", F)
    _check(off.row_values(11)[:4] == E("4,32", "10,80", "49,68", "158,64"), "discount", F)
    _check(off.row_values(11)[5] == "830,04", "discount month 6", F)
    _check(off.table.rows == 18, "trim M=6 -> 18 rows", F)
    on = run_plan(3, 6, True)
    _check(on.row_values(5) == E("", "4", "12", "24", "40", "60"), "line 2 on", F)
    _check(on.row_values(6) == E("", "", "8", "32", "80", "160"), "line 3 on", F)
    _check(on.row_values(3) == E("2", "8", "26", "64", "130", "232"), "size on", F)
    _check(on.row_values(2) == E("", "8", "26", "80", "242", "728"), "partners on", F)
    _check(on.row_values(8) == E("", "180,00", "540,00", "1620,00", "4860,00", "14580,00"),
           "bp turnover on", F)
    _check(on.row_values(9) == E("108,00", "324,00", "876,00", "2340,00", "6348,00",
                                 "17604,00"), "pgt on", F)

    # premiums, leader bonus and totals: D=3 M=12 off (untrimmed rows checked
    # through a run of the same settings before trimming)
    full = Plan(Settings(), 3, 12, False)
    full.layout()
    full.gm = [[0] * 24 for _ in range(24)]
    for m in range(1, 13):
        full.month1() if m == 1 else full.month(m)
    D = 3
    st, gr, dp = full.row_values(D + 9), full.row_values(D + 10), full.row_values(D + 11)
    _check((st[1], st[2], st[4]) == ("2,40", "9,60", "19,20"), "start premium", F)
    _check((gr[1], gr[2], gr[4]) == ("", "4,80", "21,60"), "group premium", F)
    _check((dp[1], dp[2], dp[4]) == ("", "", "19,20"), "depth premium", F)
    _check(st[8] != "" and st[9] == gr[9] == dp[9] == "", "premiums stop in month 10", F)
    _check(full.row_values(D + 6)[9] == "170724,00", "pgt month 10", F)
    bonus = full.row_values(D + 12)
    _check(bonus[5:10] == E("", "1190,88", "2381,76", "4763,52", "6549,84"), "leader bonus", F)
    tt = full.row_values(full.total21_row)
    _check(tt[5:10] == E("", "2", "2", "8", "8"), "total 21", F)
    _check(full.row_values(full.bonus_header_row + 1)[6:10] == E("2", "2", "4", "4"),
           "bonus line 1", F)
    _check(full.row_values(full.bonus_header_row + 2)[6:10] == E("", "", "4", "4"),
           "bonus line 2", F)
    _check(full.Q == 9924, "Q", F)
    exp, inc = full.row_values(full.total21_row + 1), full.row_values(full.total21_row + 2)
    _check(exp[0] == "-60,00" and inc[0] == "-41,95" and inc[6] == "2077,85", "income", F)
    _check(full.row_values(D + 9)[6] == "28,80" and full.row_values(D + 10)[6] == "36,00"
           and full.row_values(D + 11)[6] == "38,40", "premiums month 7", F)

    # trimming
    _check(run_plan(3, 12, False).table.rows == 23, "trim off -> 23", F)
    _check(run_plan(3, 12, True).table.rows == 25, "trim on -> 25", F)
    one = run_plan(3, 1, False)
    _check(one.table.rows == 15, "trim M=1 -> 15", F)
    _check(one.table.get(0, 11) == "ОС" and one.table.get(0, 12) == "Всего 21%-ников",
           "M=1 rows", F)

    # failures
    r = run_plan(cells=[("base", 1, 0, "2,5")])
    _check(r.error == "'2,5' is not a valid integer value" and r.table.get(1, 1) == "2,5"
           and r.table.get(1, 3) == "2,5" and r.table.get(1, 4) == "2,5"
           and r.table.get(1, 7) == "", "R=2,5", F)
    r = run_plan(cells=[("base", 1, 0, "")])
    _check(r.error == "'' is not a valid integer value", "R empty", F)
    r = run_plan(cells=[("base", 1, 1, "24.00")])
    _check(r.error == "'24.00' is not a valid floating point value", "S 24.00", F)
    r = run_plan(motivation="")
    _check(r.error == "'' is not a valid floating point value"
           and r.table.get(1, 9) == "108,00" and r.table.get(1, 10) == "", "motivation empty", F)
    r = run_plan(cells=[("discount", 1, 1, "6000")])
    _check(r.error == "'' is not a valid floating point value", "range without dash", F)
    r = run_plan(cells=[("base", 1, 0, "0"), ("base", 1, 2, "6000")])
    bonus = r.table.get(2, r.bonus_header_row) if r.error is None else None
    _check(r.error is None and bonus == "0,00", "R=0 T=6000 completes with no bonus", F)
    _check(run_plan(new_mode=True, cells=[("base", 1, 0, "5")]).error == INT_OVERFLOW,
           "overflow R=5 new", F)
    _check(run_plan(cells=[("base", 1, 0, "6")]).error == INT_OVERFLOW, "overflow R=6", F)
    return F


if __name__ == "__main__":
    failures = self_check()
    for f in failures:
        print("FAIL:", f)
    print("%d worked-example checks failed" % len(failures) if failures
          else "all worked examples pass")
    sys.exit(1 if failures else 0)
