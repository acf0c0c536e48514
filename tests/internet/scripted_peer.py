#!/usr/bin/env python3
"""A scripted peer of an Internet game, over 127.0.0.1 only.

    scripted_peer.py join PORT CASE     plays CASE against a real host
    scripted_peer.py host PORT CASE     listens on PORT and plays CASE
                                        against a real client that joins

Each case is a row of the tables below: what the peer sends and what it
must hear back. The peer prints what it heard, and exits 0 when the case
went as its row says, 1 when not. Every wait is bounded (WAIT seconds).

Lines are text ended by a line feed; numbers are written as the game writes
them (a blank before a number that is not negative).
"""
import os
import random
import socket
import sys
import time

WAIT = float(os.environ.get("GRISK_PEER_WAIT", "60"))
RESERVED = "Quenmoor Online"  # any 15 characters


def version_text(code):
    """The version of a hello for a two-digit code: " 8. 4. 0" for "84"."""
    return " %s. %s. 0" % (code[0], code[1])


def client_hello(code):
    """A joining peer's answer to the host's hello; "40" sends no version."""
    if code == "40":
        return "IP Quenmoor"
    return "IP " + RESERVED + "^" + version_text(code)


def host_hello(code, slot=1):
    if code == "40":
        return "IP Quenmoor"
    hello = "IP " + RESERVED + "^" + version_text(code)
    return hello + "^ %d" % slot if code > "74" else hello


def str_number(n):
    return ("%d" % n) if n < 0 else (" %d" % n)


def payload(numbers):
    return "".join(str_number(n) + "#" for n in numbers)


def numbers_of(text):
    return [int(x) for x in text.split("#") if x.strip()]


class Peer:
    def __init__(self, sock):
        self.sock = sock
        self.sock.settimeout(WAIT)
        self.pending = b""
        self.heard = []

    def send(self, text, byte_at_a_time=False):
        data = text.encode("latin-1")
        if byte_at_a_time:
            for i in range(len(data)):
                self.sock.sendall(data[i:i + 1])
                time.sleep(0.02)
        else:
            self.sock.sendall(data)

    def line(self, text, **kw):
        self.send(text + "\n", **kw)

    def read_line(self):
        """The next line, or None when the other side closed."""
        deadline = time.time() + WAIT
        while b"\n" not in self.pending:
            if time.time() > deadline:
                raise TimeoutError("no line within %s s" % WAIT)
            try:
                chunk = self.sock.recv(65536)
            except ConnectionResetError:
                chunk = b""
            if not chunk:
                return None
            self.pending += chunk
        raw, self.pending = self.pending.split(b"\n", 1)
        text = raw.decode("latin-1")
        self.heard.append(text)
        print("peer: heard %r" % (text[:120] + ("..." if len(text) > 120 else "")), flush=True)
        return text

    def expect(self, code):
        """Reads lines until one of the code comes (chat lines pass); its text."""
        while True:
            text = self.read_line()
            if text is None:
                raise AssertionError("the connection closed while waiting for %s" % code)
            if text[:2] in ("SY", "PK"):
                continue
            if text[:2] != code:
                raise AssertionError("heard %r while waiting for %s" % (text[:40], code))
            return text

    def expect_closed(self):
        """The other side ends the connection (a good-bye may come first)."""
        while True:
            text = self.read_line()
            if text is None:
                return
            if text[:2] not in ("SY", "PK", "GO"):
                raise AssertionError("heard %r where the connection should end" % text[:40])


def join(port):
    s = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
    return Peer(s)


# ---- a peer that joins a real host -----------------------------------------------

def handshake_as(peer, code, name):
    """Hello and names as a client of version code; returns the host's hello."""
    hello = peer.expect("IP")
    peer.line(client_hello(code))
    peer.expect("NM")
    peer.line("NM " + name)
    return hello


def expect_deal(peer, code, cards):
    """The deal a host sends a client of version code: its DK, then TR."""
    deck = peer.expect("DK")
    numbers = numbers_of(deck[3:])
    # Every peer but "40" gets the rules (one below "52" reads past them).
    if code == "40":
        want = cards                # ranks only, no rules
    elif code <= "74":
        want = 2 * cards + 4        # ranks, card numbers and the rules
    else:
        want = cards + 4            # card numbers and the rules
    if len(numbers) != want:
        raise AssertionError("a deal of %d numbers for a peer %s, not %d" % (len(numbers), code, want))
    peer.line("DK")
    peer.expect("TR")
    peer.line("TR")
    print("peer: the deal for a peer %s holds %d numbers" % (code, len(numbers)), flush=True)
    return numbers


def join_case(port, case):
    peer = join(port)
    if case == "garbage":
        peer.expect("IP")
        peer.line("\x01\x02\x7f what is this")
        peer.expect_closed()
    elif case == "oversized":
        peer.expect("IP")
        try:
            peer.send("IP " + "x" * 70000)
        except (BrokenPipeError, ConnectionResetError):
            pass
        peer.expect_closed()
    elif case == "byte-at-a-time":
        peer.expect("IP")
        peer.line(client_hello("96"), byte_at_a_time=True)
        peer.expect("NM")
        peer.line("NM Bytewise", byte_at_a_time=True)
        peer.expect("LO")
        peer.line("LO")
        time.sleep(1)
        peer.line("GO")
        peer.expect_closed()
    elif case == "cut-off":
        peer.expect("IP")
        peer.send("IP " + RESERVED[:8])
        time.sleep(0.5)
    elif case == "unknown-code":
        # A later program's code is dropped and the connection goes on:
        # before the hello and behind the seat list's answer.
        peer.expect("IP")
        peer.line("ZZ 12#34")
        peer.line(client_hello("96"))
        peer.expect("NM")
        peer.line("NM Futurist")
        peer.expect("LO")
        peer.send("LO\nZZ\n")
        time.sleep(1)
        peer.line("GO")
        peer.expect_closed()
    elif case == "game-name":
        # The name under which the other players would read this peer's
        # lines, passed on by the host, as the game's own notices.
        handshake_as(peer, "96", "$-GRISK")
        peer.expect_closed()
    elif case == "bad-version":
        peer.expect("IP")
        peer.line("IP " + RESERVED + "^ X. Y. 0")
        peer.expect_closed()
    elif case == "silent":
        # Says nothing after the host's hello: the host's player ends it.
        peer.expect("IP")
        peer.expect_closed()
    elif case == "burst":
        peer.expect("IP")
        peer.line(client_hello("96"))
        peer.expect("NM")
        peer.line("NM Burster")
        peer.expect("LO")
        peer.line("LO")
        others = []
        for _ in range(6):
            try:
                others.append(join(port))
            except OSError:
                pass
        for other in others:
            other.expect_closed()
        print("peer: %d connections of the burst were ended by the host" % len(others), flush=True)
        # The first connection still stands: the host's new game reaches it.
        peer.expect("GS")
        peer.line("GO")
        peer.expect_closed()
    elif case.startswith("old-"):
        code = case[4:]
        handshake_as(peer, code, "Old" + code)
        if code <= "74":
            peer.expect("GS")       # the two-player protocol starts at once
            peer.line("GS")
        else:
            seats = peer.expect("LO")
            if "|" in seats:
                raise AssertionError("a seat list with names for a two-player game: %r" % seats)
            peer.line("LO")
            peer.expect("GS")       # the host's player starts the game
            peer.line("GS")
        numbers = expect_deal(peer, code, 104)
        if code > "51" and numbers[-4] != 9:
            raise AssertionError("the deal's rules carry a side option of %d, not 9" % numbers[-4])
        peer.line("GO")
        peer.expect_closed()
    else:
        raise SystemExit("scripted_peer: no case %r" % case)


# ---- a peer that hosts a real client -----------------------------------------------

def host_case(port, case):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(1)
    listener.settimeout(WAIT)
    print("peer: listening on %d" % port, flush=True)
    conn, _ = listener.accept()
    listener.close()
    peer = Peer(conn)
    if case == "garbage":
        peer.line("\x01\x02\x7f what is this")
        peer.expect_closed()
    elif case == "cut-off":
        peer.send("IP " + RESERVED[:8])
        time.sleep(0.5)
    elif case.startswith("game-"):
        # game-CODE-FIRST: a whole game at version CODE, FIRST ("host" or
        # "client") begins.
        _, code, first = case.split("-")
        peer.line(host_hello(code))
        peer.expect("IP")
        peer.line("NM Host" + code)
        peer.expect("NM")
        if code > "74":
            peer.line("LO  2  1")
            peer.expect("LO")
        peer.line("GS")
        peer.expect("GS")           # at once for an old host, on Deal otherwise
        try:
            winner, stats = host_game(peer, code, first, int(os.environ.get("GRISK_PEER_SIDE", "26")))
        except Stalemate:
            raise AssertionError("a stalemate: the stock and the used pile are out")
        print("peer: the %s won after %d turns and %d reshuffles" % (winner, stats["turns"], stats["reshuffles"]),
              flush=True)
        time.sleep(float(os.environ.get("GRISK_PEER_LINGER", "5")))
        peer.line("GO")
        time.sleep(1)
    elif case.startswith("old-"):
        code = case[4:]
        peer.line(host_hello(code))
        peer.expect("IP")
        peer.line("NM Host" + code)
        peer.expect("NM")
        if code > "74":
            peer.line("LO  2  1")
            peer.expect("LO")
        peer.line("GS")
        peer.expect("GS")           # at once for an old host, on Deal otherwise
        numbers = list(range(1, 105))
        ranks = [(n - 1) % 13 + 1 for n in numbers]
        if code == "40":
            deck = ranks
        elif code <= "74":
            deck = ranks + numbers + ([19, 0, 0, 0] if code > "51" else [])
        else:
            deck = numbers + [9, 0, 0, 0]
        peer.line("DK " + payload(deck))
        peer.expect("DK")
        peer.line("TR  1")
        peer.expect("TR")
        print("peer: the client took the deal of a host %s" % code, flush=True)
        # The host's player leaves; the client goes back to a local game.
        time.sleep(float(os.environ.get("GRISK_PEER_LINGER", "5")))
        peer.line("GO")
        time.sleep(1)
    else:
        raise SystemExit("scripted_peer: no case %r" % case)


# ---- a scripted host that plays whole games ---------------------------------------

class Stalemate(Exception):
    """The stock and the used pile are out while a hand is to be filled."""


def rank_of(card):
    return (card - 1) % 13 + 1


class Cards:
    """The cards of a two-player game as both machines hold them: seat 0 is
    the scripted host, seat 1 the real client's player. The stock's top is
    its last card."""

    def __init__(self, deck, side_option):
        total = len(deck)
        self.stock = list(deck)
        self.used = []
        self.centres = [[], [], []]
        self.side = [[], []]
        self.hand = [[None] * 5, [None] * 5]       # hand places 2..6
        self.hold = [[[] for _ in range(4)] for _ in range(2)]
        last = total - side_option * 2
        for x in range(total, last - 1, -2):        # pay-off piles, one card a seat a round
            for h in (0, 1):
                self.side[h].append(self.stock[x - h - 1])
        self.stock = self.stock[:total - (side_option + 1) * 2]
        for place in range(5):                       # the hands, seat by seat
            for h in (0, 1):
                self.hand[h][place] = self.stock.pop()

    def first_player(self, rnd):
        a, b = rank_of(self.side[0][-1]), rank_of(self.side[1][-1])
        if a == b:
            return rnd.choice((0, 1))
        return 0 if a > b else 1

    def fits(self, rank, c):
        n = len(self.centres[c])
        if n >= 12:
            return False
        return True if rank == 13 else rank == n + 1

    def take(self, seat, place):
        if place == 1:
            return self.side[seat].pop()
        if place <= 6:
            card, self.hand[seat][place - 2] = self.hand[seat][place - 2], None
            return card
        return self.hold[seat][place - 7].pop()

    def play(self, seat, source, target):
        """One move of a seat; True when it ends the turn (a drop)."""
        if target > 10:                              # a reorder of the hand
            hand = self.hand[seat]
            card = hand.pop(source - 2)
            hand.insert(target - 12, card)
            return False
        if target >= 7:
            self.hold[seat][target - 7].append(self.take(seat, source))
            return True
        card = self.take(seat, source)
        pile = self.centres[target - 1]
        pile.append(card)
        if len(pile) == 12:
            self.used.extend(pile)
            pile.clear()
        return False

    def hand_empty(self, seat):
        return all(c is None for c in self.hand[seat])

    def refill(self, seat, reshuffled):
        """Fills a hand from the stock as both machines do; the new stock of
        a reshuffle goes to reshuffled()."""
        for place in range(5):
            if not self.stock and self.used:
                self.stock = list(self.used)
                self.used = []
                random.shuffle(self.stock)
                reshuffled(list(self.stock))
            if self.hand[seat][place] is None:
                if not self.stock:
                    raise Stalemate()
                self.hand[seat][place] = self.stock.pop()

    def tops(self, seat):
        """The cards the seat may play: (place, rank)."""
        out = [(1, rank_of(self.side[seat][-1]))]
        out += [(p + 2, rank_of(c)) for p, c in enumerate(self.hand[seat]) if c is not None]
        out += [(p + 7, rank_of(h[-1])) for p, h in enumerate(self.hold[seat]) if h]
        return out

    def choose(self):
        """The host's next play (source, centre), or None to end the turn.
        Its pay-off card first, then any card but a King that fits, then a
        King from the hand onto the fullest pile (piles fill up, go to the
        used pile, and the stock runs out the sooner)."""
        pay = rank_of(self.side[0][-1])
        for c in range(3):
            if self.fits(pay, c):
                return (1, c + 1)
        for place, rank in self.tops(0)[1:]:
            if rank == 13:
                continue
            for c in range(3):
                if self.fits(rank, c):
                    return (place, c + 1)
        kings = [place for place, rank in self.tops(0)[1:6] if rank == 13 and place <= 6]
        if kings:
            return (kings[0], max(range(3), key=lambda c: len(self.centres[c])) + 1)
        return None

    def discard(self):
        place = next(p + 2 for p, c in enumerate(self.hand[0]) if c is not None)
        pile = min(range(4), key=lambda p: len(self.hold[0][p]))
        return (place, pile + 7)


def deck_payload(code, cards, rules):
    """A DK line's numbers for a host of version code: ranks for "74" and
    below, card numbers, and the deal's rules."""
    ranks = [rank_of(c) for c in cards]
    if code <= "74":
        numbers = ranks + list(cards)
    else:
        numbers = list(cards)
    if rules is not None and code > "51":
        numbers += rules
    return "DK " + payload(numbers)


def host_game(peer, code, first, side):
    """A whole game against the client: the deal (the seat of `first` begins),
    the host's own turns played at once, every answer written together with
    the host's next line, and a reshuffle's deck sent as soon as it is made."""
    rnd = random.Random(int(os.environ.get("GRISK_PEER_SEED", "7")))
    random.seed(rnd.random())
    side_option = 19 if code < "52" else side - 1
    while True:
        deck = list(range(1, 105))
        rnd.shuffle(deck)
        cards = Cards(deck, side_option)
        a, b = rank_of(cards.side[0][-1]), rank_of(cards.side[1][-1])
        if a != b and (a > b) == (first == "host"):
            break
    rules = [side_option, 0, 0, 0]
    peer.line(deck_payload(code, deck, rules))
    peer.expect("DK")
    mover = cards.first_player(rnd)
    turn_line = "TR %s" % str_number((1 if mover == 0 else 2) if code <= "74" else (2 if mover == 0 else 1))
    print("peer: the %s begins (pay-off tops %d and %d)" % (
        "host" if mover == 0 else "client", rank_of(cards.side[0][-1]), rank_of(cards.side[1][-1])), flush=True)
    out = []            # lines written together at the next write
    owed = []           # answers owed to lines written, in order
    stats = {"reshuffles": 0, "turns": 0}

    def reshuffled(stock):
        stats["reshuffles"] += 1
        print("peer: reshuffle %d, a stock of %d cards" % (stats["reshuffles"], len(stock)), flush=True)
        out.append(deck_payload(code, stock, None))
        owed.append("DK")

    def write(*lines, answered=()):
        out.extend(lines)
        owed.extend(answered)
        peer.send("".join(line + "\n" for line in out))
        out.clear()
        while owed:
            peer.expect(owed.pop(0))

    if mover == 0:
        out.append(turn_line)
        owed.append("TR")
    else:
        write(turn_line, answered=("TR",))
    first_turn = True
    while True:
        stats["turns"] += 1
        if mover == 1:
            if not first_turn:
                cards.refill(1, reshuffled)
                if out:
                    write()
            while True:
                line = peer.expect("PC")
                source, target = int(line[3:].split("#")[0]), int(line.split("#")[1])
                drop = cards.play(1, source, target)
                if drop or not cards.side[1]:
                    out.append("PC")
                    write()
                    peer.expect("OK")
                    out.append("OK")
                    if not cards.side[1]:
                        write()
                        return "client", stats
                    break
                write("PC")
                peer.expect("WT")
                out.append("WT")
                if cards.hand_empty(1):
                    cards.refill(1, reshuffled)
                write()
        else:
            if not first_turn:
                cards.refill(0, reshuffled)
            while True:
                move = cards.choose()
                drop = move is None
                if drop:
                    move = cards.discard()
                cards.play(0, *move)
                write("PC %s#%s" % (str_number(move[0]), str_number(move[1])), answered=("PC",))
                if drop or not cards.side[0]:
                    write("OK", answered=("OK",))
                    if not cards.side[0]:
                        return "host", stats
                    break
                write("WT", answered=("WT",))
                if cards.hand_empty(0):
                    cards.refill(0, reshuffled)
        mover = 1 - mover
        first_turn = False


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("join", "host"):
        raise SystemExit(__doc__)
    role, port, case = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    try:
        (join_case if role == "join" else host_case)(port, case)
    except (AssertionError, TimeoutError, OSError) as e:
        print("peer: FAILED: %s: %s" % (case, e), flush=True)
        return 1
    print("peer: %s went as expected" % case, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
