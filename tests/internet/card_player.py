#!/usr/bin/env python3
"""Plays seat 1 of every copy of an Internet game until the game ends, as a
player at each copy's screen would: it looks at the table, tells its cards
by their faces, drags cards onto the centre piles, double-clicks a pay-off
card that fits, and ends each turn with a hand card dropped on a hold pile.

    card_player.py --faces FACES.ppm --ranks "R1 .. R52"
                   --copy NAME DISPLAY WINDOW PID GEOMETRY SCORE_FILE ...
                   [--stop-at NAME] [--max-turns N] [--seconds S] [--scripted-others]

FACES.ppm holds the 52 faces side by side as the table shows them
(grisk-snapshot --faces), RANKS their ranks. Each copy: its name, its X
display, the id of its table window, its process, the places of its piles
(grisk-snapshot --geometry) and its Internet score file, which the game's
end writes. The copies are given in the order of their seats at the host.

It reads only the screens (a picture of the table cut from the screen) and
the score files, and drives only the mouse. Exit 0 when the game ended (a
score file was written); 3 with --stop-at when NAME, having played a turn,
is on turn again; 1 when no end came within the turns or seconds allowed,
or the table did what no player could make sense of. With --scripted-others
the other players are scripted peers (not copies played here) that play
their own turns: a copy not on turn waits for them.

The player: a pay-off card that fits is played; else the shortest run of
hand and hold cards (a King stands for any rank) that builds a centre pile
up to the rank below the pay-off card is played, card by card; else the
hand's cards that fit somewhere are played (an empty hand is filled again);
the turn ends with a discard onto an empty hold pile or one whose top is a
rank above the card. Whose turn it is shows when a move is taken: the copy
that takes one is on turn. The turn order is learnt as it goes round. A
stalemate (the stock and the used pile out) is answered on the host: the
cards in play are reshuffled and the game goes on.
"""
import argparse
import copy
import json
import os
import subprocess
import sys
import time

KING = 13
QUEEN = 12
HAND = range(2, 7)      # the hand's places: Picture7(2..6)
HOLDS = range(7, 11)    # the hold piles: Picture7(7..10)
PAY = 1                 # the pay-off pile: Picture7(1)


def log(text):
    print("card-player: [%ds] %s" % (time.monotonic() - START, text), flush=True)


START = time.monotonic()
# How long a play may wait for every other machine's answer (a player there
# may have a window of the game open).
BANNER_SECONDS = float(os.environ.get("GRISK_NET_BANNER_SECONDS", "30"))


def read_ppm(data):
    """(width, height, RGB bytes) of a binary PPM with 8-bit samples."""
    fields = []
    i = 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            i = data.index(b"\n", i)
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    width, height, top = int(fields[1]), int(fields[2]), int(fields[3])
    if fields[0] != b"P6" or top != 255:
        raise ValueError("not an 8-bit PPM")
    return width, height, data[i + 1:i + 1 + width * height * 3]


def cut(picture, x, y, w, h):
    width, height, pixels = picture
    if x < 0 or y < 0 or x + w > width or y + h > height:
        return b""
    return b"".join(pixels[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range(h))


class Faces:
    """The ranks of the 52 faces, known by their pixels. A face is looked
    for a little off its place too: a hold pile shows its top card over the
    edge of the cards below."""

    MARGIN = 4

    def __init__(self, path, ranks):
        strip = read_ppm(open(path, "rb").read())
        self.width = strip[0] // 52
        self.height = strip[1]
        m = self.MARGIN
        self.rank = {}
        for card in range(52):
            self.rank[cut(strip, card * self.width + m, m, self.width - 2 * m, self.height - 2 * m)] = ranks[card]

    def of(self, picture, x, y):
        """The rank of the face shown at x, y of the picture, or None for
        anything but a face (an empty pile's mark, a back)."""
        m = self.MARGIN
        for dx, dy in [(0, 0)] + [(dx, dy) for dy in range(-m, m + 1) for dx in range(-m, m + 1) if dx or dy]:
            rank = self.rank.get(cut(picture, x + dx + m, y + dy + m, self.width - 2 * m, self.height - 2 * m))
            if rank is not None:
                return rank
        return None


class Copy:
    def __init__(self, name, display, window, pid, geometry, scores):
        self.name = name
        self.env = dict(os.environ, DISPLAY=display)
        self.window = window
        self.pid = int(pid)
        self.scores = scores
        self.places = {}
        for c in json.load(open(geometry))["controls"]:
            self.places["%s:%d" % (c["name"], c["index"])] = (c["x"], c["y"], c["width"], c["height"])
        self.centres = sorted(int(k.split(":")[1]) for k in self.places if k.startswith("PicCenter:") and k != "PicCenter:0")
        self.turns = 0
        self.origin = None

    def run(self, *args, timeout=10):
        return subprocess.run(args, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=timeout, check=False).stdout

    def alive(self):
        try:
            os.kill(self.pid, 0)
            return True
        except OSError:
            return False

    def ticks(self):
        try:
            fields = open("/proc/%d/stat" % self.pid).read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            return 0

    def inner_area(self):
        """Where the table window's inside lies on the screen: x, y, width,
        height."""
        if self.origin is None:
            found = {}
            for line in self.run("xwininfo", "-id", self.window).decode("latin-1").splitlines():
                for key, name in (("Absolute upper-left X:", "x"), ("Absolute upper-left Y:", "y"),
                                  ("Width:", "w"), ("Height:", "h")):
                    if line.strip().startswith(key):
                        found[name] = int(line.split()[-1])
            if len(found) != 4:
                raise RuntimeError("%s: the table window is not to be found" % self.name)
            self.origin = (found["x"], found["y"], found["w"], found["h"])
        return self.origin

    def picture(self):
        """The table as the screen shows it, cut from a read of the whole
        screen (a read of one window may hold the server)."""
        x, y, w, h = self.inner_area()
        for _ in range(5):
            try:
                data = self.run("import", "-silent", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                                "+repage", "-depth", "8", "ppm:-")
                if data:
                    return read_ppm(data)
            except (subprocess.TimeoutExpired, ValueError, IndexError):
                pass
            time.sleep(0.3)
        raise RuntimeError("%s: the screen could not be read" % self.name)

    def area(self, picture, place):
        return cut(picture, *self.places[place])

    def banner_shows(self, picture):
        """The banner over the centre shows a text (light letters on the
        table's dark green). Only the part of its box left of the message
        and remark lines is looked at: a line's text may stand in the rest."""
        x, y, w, h = self.places["Label9:0"]
        for line in ("Label9:1", "Label9:2"):
            if line in self.places:
                lx, ly, lw, lh = self.places[line]
                if x < lx < x + w and ly < y + h and y < ly + lh:
                    w = lx - x
        pixels = cut(picture, x, y, w, h)
        light = sum(1 for i in range(0, len(pixels), 3) if min(pixels[i:i + 3]) > 170)
        return light > 10

    def corner(self, place):
        """Where a pile lies on the table."""
        x, y, _, _ = self.places[place]
        return x, y

    def centre_of(self, place):
        x, y, w, h = self.places[place]
        return x + w // 2, y + h // 2

    def window_open(self):
        """A window of the game stands over the table (the player looks at
        the scores): the table can be neither read nor played."""
        return bool(self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid), "--name",
                             "^Scores and Stats$").split())

    def game_counted(self):
        try:
            return os.path.getsize(self.scores) > 0
        except OSError:
            return False

    def activate(self):
        try:
            self.run("xdotool", "windowactivate", "--sync", self.window, timeout=3)
        except subprocess.TimeoutExpired:
            pass

    def drag(self, source, target):
        """A press on one pile, the mouse carried over in a few steps, and
        the release on the other."""
        (x1, y1), (x2, y2) = self.centre_of(source), self.centre_of(target)
        steps = []
        for i in range(1, 5):
            steps += ["mousemove", "--window", self.window, str(x1 + (x2 - x1) * i // 4),
                      str(y1 + (y2 - y1) * i // 4), "sleep", "0.04"]
        self.run("xdotool", "mousemove", "--window", self.window, str(x1), str(y1), "mousedown", "1",
                 "sleep", "0.04", *steps, "mouseup", "1")

    def double_click(self, place):
        x, y = self.centre_of(place)
        self.run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "--repeat", "2",
                 "--delay", "60", "1")


class Table:
    """What a copy's player sees: ranks on the piles (None: no card)."""

    def __init__(self, copy, faces, picture, centre_ranks):
        self.picture = picture

        def rank(place):
            return faces.of(picture, *copy.corner(place))
        self.pay = rank("Picture7:%d" % PAY)
        self.hand = {s: rank("Picture7:%d" % s) for s in HAND}
        self.holds = {s: rank("Picture7:%d" % s) for s in HOLDS}
        # A centre pile's rank is its top card's, but a King on top stands
        # for the rank it was played as, which the player remembers.
        self.centre = {}
        self.tops = {}
        for c in copy.centres:
            top = rank("PicCenter:%d" % c)
            self.tops[c] = top
            if top is None:
                self.centre[c] = 0
            elif top == KING:
                self.centre[c] = centre_ranks.get(c)
            else:
                self.centre[c] = top

    def at(self, place):
        """The rank of the card on a hand place or a hold pile's top."""
        return self.hand.get(place) or self.holds.get(place)

    def places_of(self, rank):
        """The hand places, then the hold piles, that show a card of rank."""
        return [s for s in list(HAND) + list(HOLDS) if self.at(s) == rank]

    def for_certain(self):
        """The table with the piles whose rank is remembered, not seen (a
        King on top), left out: a move it offers is sure to be taken on turn."""
        sure = copy.copy(self)
        sure.centre = {c: (None if self.tops[c] == KING else pile) for c, pile in self.centre.items()}
        return sure

    def describe(self):
        def r(v):
            return "-" if v is None else "A23456789TJQK"[v - 1]
        return "pay %s hand %s holds %s centre %s" % (
            r(self.pay), "".join(r(v) for v in self.hand.values()), "".join(r(v) for v in self.holds.values()),
            " ".join("?" if v is None else str(v) for v in self.centre.values()))


def fits(rank, pile):
    """A card may go on a centre pile of that rank (None: a King's, unknown):
    the next rank, or a King for any rank. Under the house rules the harness
    sets, a King may start a pile as an Ace does."""
    if pile is None:
        return False
    return rank == KING or rank == pile + 1


def run_to(table, pile_rank, goal):
    """The cards (places) that build a pile of pile_rank up to goal, a card
    of each rank in turn from the hand or a hold pile's top, a King where
    none is; None when they are not there."""
    sources = [(s, table.hand[s]) for s in HAND if table.hand[s]] + \
              [(s, table.holds[s]) for s in HOLDS if table.holds[s]]
    used = []
    for need in range(pile_rank + 1, goal + 1):
        pick = next((s for s, r in sources if r == need and s not in used), None)
        if pick is None:
            pick = next((s for s, r in sources if r == KING and s not in used), None)
        if pick is None:
            return None
        used.append(pick)
    return used


def distance(rank, table):
    """How many cards must go on the nearest centre pile before this one
    fits (the piles start again from nothing after a Queen)."""
    piles = [p for p in table.centre.values() if p is not None] or [0]
    return min(rank - p - 1 if rank > p else QUEEN - p + rank - 1 for p in piles)


def shortest_run(table, goal, spare):
    """The pile and the cards of the shortest run up to goal, on a pile that
    no one is waiting for (spare says which piles may be built on)."""
    best = None
    for c, pile in table.centre.items():
        if pile is None or pile >= goal or not spare(c, pile):
            continue
        run = run_to(table, pile, goal)
        if run and (best is None or len(run) < len(best[1])):
            best = (c, run)
    return best


def choose(table, refused, others=(), guess=False):
    """The next move: ("play", place, pile), ("pay", pile) or ("discard",
    place, hold). others: the other players' pay-off cards, the next
    player's first (each table shows them too); the players help each other,
    as the game ends sooner when anyone's pay-off pile is empty. guess: the
    copy is known to be on turn, so a card may be tried on a pile whose
    King's rank is not known (a refusal then only tells the rank is not that)."""
    def allowed(move):
        return move not in refused

    pay = table.pay
    wanted = [p - 1 for p in (pay,) + tuple(others) if p is not None and p != KING]

    def spare(c, pile):
        return pile not in wanted

    if pay is not None:
        for c, pile in table.centre.items():
            if fits(pay, pile):
                move = ("pay", c) if pay != KING else ("play", PAY, c)
                if allowed(move):
                    return move
    # The shortest run of cards up to the rank below a pay-off card: this
    # player's own first, then the others' in their order.
    own = pay is not None and pay != KING
    for i, goal in enumerate(wanted):
        best = shortest_run(table, goal, (lambda c, pile: True) if own and i == 0 else spare)
        if best is not None:
            move = ("play", best[1][0], best[0])
            if allowed(move):
                return move
    # No pile started and no Ace to start one: a King starts one.
    if all(pile == 0 for pile in table.centre.values()):
        for source in table.places_of(1) + table.places_of(KING):
            move = ("play", source, min(table.centre))
            if allowed(move):
                return move
    # A King that lets two cards or more follow it onto a pile.
    kings = table.places_of(KING)
    if kings:
        best = None
        for c, pile in table.centre.items():
            if pile is None or not spare(c, pile):
                continue
            run = run_to(table, pile + 1, min(QUEEN - 1, pile + 3))
            if run and KING not in [table.at(s) for s in run] and (
                    best is None or pile < best[1]):
                best = (c, pile)
        if best is not None:
            move = ("play", kings[0], best[0])
            if allowed(move):
                return move
    # Kings that crowd the hand: one builds a pile nearer a pay-off card.
    crowd = [s for s in HAND if table.hand[s] == KING]
    if len(crowd) >= 2:
        steps = [(goal - pile, c) for goal in wanted for c, pile in table.centre.items()
                 if pile is not None and pile < goal and spare(c, pile)]
        if steps:
            move = ("play", crowd[0], min(steps)[1])
            if allowed(move):
                return move
    # Hand cards that fit (the hand is filled again once empty), then hold
    # cards that fit, on piles no one is waiting for.
    for source in list(HAND) + list(HOLDS):
        rank = table.at(source)
        if rank is None or rank == KING:
            continue
        for c, pile in sorted(table.centre.items(), key=lambda cp: -1 if cp[1] is None else cp[1]):
            if fits(rank, pile) and spare(c, pile):
                move = ("play", source, c)
                if allowed(move):
                    return move
    # A pile with a King on top whose rank is not known would be lost to the
    # game for good: on turn, each rank the player holds is tried there once.
    if guess:
        tried = {(m[2], table.at(m[1])) for m in refused if m[0] == "play"}
        for c, pile in sorted(table.centre.items()):
            if pile is not None:
                continue
            for source in list(HAND) + list(HOLDS):
                rank = table.at(source)
                if rank is None or rank == KING or (c, rank) in tried:
                    continue
                move = ("play", source, c)
                if allowed(move):
                    return move
    # The discard: the card that is needed last (never a King while there
    # is another), onto an empty hold pile or one whose top is a rank above
    # it (the run comes off again in order), else onto the hold pile whose
    # top is needed last.
    cards = sorted((s for s in HAND if table.hand[s]),
                   key=lambda s: (table.hand[s] == KING, -distance(table.hand[s], table)))
    holds = sorted(HOLDS, key=lambda h: (table.holds[h] is not None,
                                         -distance(table.holds[h], table) if table.holds[h] else 0))
    for source in cards:
        rank = table.hand[source]
        for hold in holds:
            top = table.holds[hold]
            if top is None or top == rank + 1:
                move = ("discard", source, hold)
                if allowed(move):
                    return move
    for source in cards:
        for hold in holds:
            move = ("discard", source, hold)
            if allowed(move):
                return move
    return None


class Game:
    def __init__(self, copies, faces, stop_at, max_turns, seconds, scripted_others=False):
        self.copies = copies
        self.scripted_others = scripted_others
        self.faces = faces
        self.stop_at = stop_at
        self.max_turns = max_turns
        self.deadline = time.monotonic() + seconds
        self.turns = 0
        self.next = {}          # who came on turn after whom
        self.centre_ranks = {}  # the rank a King on a centre pile stands for
        self.pays = {}          # each player's pay-off card when last seen
        self.stalemates = 0

    def others(self, copy):
        """The other players' pay-off cards, in the order of their turns
        after this one's as far as it is known."""
        order, who = [], copy
        while who.name in self.next and self.next[who.name] is not copy and len(order) < len(self.copies):
            who = self.next[who.name]
            order.append(who)
        order += [c for c in self.copies if c is not copy and c not in order]
        return tuple(self.pays.get(c.name) for c in order)

    def answer_stalemate(self):
        """When the stock and the used pile are out, the host's player is
        asked whether to reshuffle the cards in play and go on: it does, as
        a player who wants the game to end would. True when it answered."""
        for c in self.copies:
            ids = c.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(c.pid), "--name", "^Stalemate$").split()
            if not ids:
                continue
            self.stalemates += 1
            if self.stalemates > 3:
                raise RuntimeError("%s: a stalemate again after %d" % (c.name, self.stalemates - 1))
            log("%s: a stalemate, the cards in play are reshuffled" % c.name)
            c.run("xdotool", "windowactivate", "--sync", ids[0].decode(), "key", "y")
            time.sleep(1)
            return True
        return False

    def over(self):
        return any(c.game_counted() for c in self.copies)

    def check_time(self):
        if time.monotonic() > self.deadline:
            raise RuntimeError("no end of the game within the time allowed (%d turns)" % self.turns)
        for c in self.copies:
            if not c.alive():
                raise RuntimeError("%s ended during the game" % c.name)

    def busy(self, seconds):
        """Some copy works within the time given."""
        before = [c.ticks() for c in self.copies]
        time.sleep(seconds)
        return any(c.ticks() - b > 1 for c, b in zip(self.copies, before))

    def settle(self, copy, limit=60.0):
        """The table at rest: no copy has worked for a while and the
        copy's screen stays as it is; its picture."""
        end = time.monotonic() + limit
        last = None
        while time.monotonic() < end:
            busy = self.busy(0.08)
            picture = copy.picture()
            if not busy and last is not None and picture[2] == last[2]:
                return picture
            last = picture
        raise RuntimeError("%s: the table never came to rest" % copy.name)

    def table(self, copy):
        return Table(copy, self.faces, self.settle(copy), self.centre_ranks)

    def rested(self, copy, table, choose_on, tries=8, seconds=10.0):
        """The table and the move choose_on finds on it, read again after a
        longer rest when the table read showed none: a hand is filled again
        (after a centre pile was completed and cleared, or the hand was
        played empty) through pauses in which nothing on the screen moves
        (the clearing banner's, the next card's), and a table read in one of
        them shows a hand still empty. Tries again at most tries times
        within seconds, until a move shows or the table has stayed as it
        was through two reads; the move None when none came."""
        end = time.monotonic() + seconds
        unchanged = 0
        for _ in range(tries):
            if time.monotonic() > end or unchanged >= 2:
                break
            time.sleep(0.5)
            again = self.table(copy)
            unchanged = unchanged + 1 if again.picture[2] == table.picture[2] else 0
            table = again
            move = choose_on(table)
            if move is not None:
                log("%s: a move once the table had settled (%s)" % (copy.name, table.describe()))
                return table, move
        return table, None

    def act(self, copy, table, move):
        """Makes the move; True when the table took it (a pile changed)."""
        if move[0] == "pay":
            copy.double_click("Picture7:%d" % PAY)
        elif move[0] == "play":
            copy.drag("Picture7:%d" % move[1], "PicCenter:%d" % move[2])
        else:
            copy.drag("Picture7:%d" % move[1], "Picture7:%d" % move[2])
        # The card leaves its place once the copy has taken the mouse's
        # events; a move refused leaves it there (or brings it back).
        source = "Picture7:%d" % (PAY if move[0] == "pay" else move[1])
        begun = time.monotonic()
        while copy.area(copy.picture(), source) == copy.area(table.picture, source):
            waited = time.monotonic() - begun
            if waited > 10 or (waited > 0.5 and not self.busy(0.1)):
                break
        if move[0] != "discard" and copy.area(self.settle(copy), source) != copy.area(table.picture, source):
            # A play is sent to the other players, and the table shows its
            # banner (" W A I T ") until every one has answered.
            end = time.monotonic() + BANNER_SECONDS
            while copy.banner_shows(copy.picture()) and not self.over():
                if time.monotonic() > end:
                    raise RuntimeError("%s: the banner stayed after %s" % (copy.name, move))
                time.sleep(0.05)
        after = self.table(copy)
        if copy.area(after.picture, source) == copy.area(table.picture, source):
            return False, after
        if move[0] in ("pay", "play"):
            # What the piles that changed stand for now: a card's own rank,
            # nothing after a Queen cleared the pile, or for a King the rank
            # after the pile's.
            rank = table.pay if move[0] == "pay" or move[1] == PAY else (
                table.at(move[1]))
            for c in copy.centres:
                place = "PicCenter:%d" % c
                if copy.area(after.picture, place) == copy.area(table.picture, place):
                    continue
                if after.tops[c] != KING:
                    self.centre_ranks[c] = after.tops[c] or 0
                elif rank == KING and c == move[-1] and table.centre[c] is not None:
                    self.centre_ranks[c] = table.centre[c] + 1
                else:
                    self.centre_ranks[c] = None
                    log("%s: %s changed pile %d, a King's rank not known (%s, then %s)" % (
                        copy.name, move, c, table.describe(), after.describe()))
                after.centre[c] = self.centre_ranks[c]
        return True, after

    def play_turn(self, copy, probing):
        """Plays the copy's turn: "done" after its discard, "not-on-turn"
        when its first move was refused, "over" when the game ended."""
        if copy.window_open():
            return "not-on-turn"
        copy.activate()
        table = self.table(copy)
        refused = set()
        moves = 0
        while True:
            if self.over() or table.pay is None:
                return "over"
            self.check_time()
            self.pays[copy.name] = table.pay
            # While the copy may not be on turn, the first move is one that
            # is sure to be taken on turn.
            sure = moves == 0 and probing
            move = choose(table.for_certain() if sure else table, refused, self.others(copy), guess=not sure)
            if move is None:
                if self.answer_stalemate():
                    return "not-on-turn"
                table, move = self.rested(copy, table, lambda t: choose(
                    t.for_certain() if sure else t, refused, self.others(copy), guess=not sure))
            if move is None:
                raise RuntimeError("%s: no move left to make (%s)" % (copy.name, table.describe()))
            took, after = self.act(copy, table, move)
            if not took and self.answer_stalemate():
                return "not-on-turn"
            if not took:
                if moves == 0 and probing:
                    return "not-on-turn"
                refused.add(move)
                if move[0] == "play" and table.tops.get(move[2]) == KING:
                    log("%s: %s refused, a King's rank not known (%s)" % (copy.name, move, table.describe()))
                    self.centre_ranks[move[2]] = None
                    after.centre[move[2]] = None
                if len(refused) > 80:
                    raise RuntimeError("%s: every move refused (%s)" % (copy.name, table.describe()))
                table = after
                continue
            moves += 1
            if move[0] == "discard":
                self.turns += 1
                copy.turns += 1
                log("turn %d: %s, %d moves (%s)" % (self.turns, copy.name, moves, table.describe()))
                return "done"
            if moves > 200:
                raise RuntimeError("%s: a turn without end" % copy.name)
            table = after

    def play(self):
        last = None
        rounds_without_turn = 0
        while True:
            if self.over():
                log("the game ended after %d turns" % self.turns)
                return 0
            self.check_time()
            if self.turns >= self.max_turns:
                raise RuntimeError("no end of the game after %d turns" % self.turns)
            n = len(self.copies)
            start = 0 if last is None else self.copies.index(last) + 1
            order = [self.copies[(start + i) % n] for i in range(n)]
            if last is not None and last.name in self.next:
                known = self.next[last.name]
                order.remove(known)
                order.insert(0, known)
            for copy in order:
                if copy.name == self.stop_at and copy.turns > 0 and (
                        last is not None and self.next.get(last.name) is copy):
                    log("%s is on turn again after %d turns" % (copy.name, self.turns))
                    return 3
                # The copy that comes after the last in the order learnt is
                # on turn; another is tried.
                known = last is not None and self.next.get(last.name) is copy
                result = self.play_turn(copy, probing=not known)
                if result == "not-on-turn":
                    continue
                if result == "over":
                    break
                if last is not None:
                    self.next[last.name] = copy
                last = copy
                break
            else:
                rounds_without_turn += 1
                if self.answer_stalemate():
                    rounds_without_turn = 0
                if any(c.window_open() for c in self.copies):
                    # A copy whose player looks at a window answers the
                    # others once it closes.
                    rounds_without_turn = 0
                    time.sleep(0.5)
                elif self.scripted_others:
                    # A scripted peer plays its turns by itself: its copy
                    # here shows them, and the turn comes back in time.
                    time.sleep(0.5)
                elif rounds_without_turn >= 4:
                    raise RuntimeError("no copy takes a move")
                continue
            rounds_without_turn = 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--faces", required=True)
    parser.add_argument("--ranks", required=True)
    parser.add_argument("--copy", nargs=6, action="append", required=True,
                        metavar=("NAME", "DISPLAY", "WINDOW", "PID", "GEOMETRY", "SCORES"))
    parser.add_argument("--stop-at", default="")
    parser.add_argument("--max-turns", type=int, default=150)
    parser.add_argument("--seconds", type=float, default=900)
    parser.add_argument("--scripted-others", action="store_true",
                        help="the other players are scripted peers that play their own turns")
    args = parser.parse_args()
    ranks = [int(r) for r in args.ranks.split()]
    if len(ranks) != 52:
        parser.error("--ranks needs 52 ranks")
    game = Game([Copy(*c) for c in args.copy], Faces(args.faces, ranks), args.stop_at, args.max_turns,
                args.seconds, args.scripted_others)
    try:
        return game.play()
    except (RuntimeError, subprocess.TimeoutExpired) as e:
        log("FAILED: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
