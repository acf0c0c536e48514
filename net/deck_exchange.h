// The cards an Internet game's host hands out: the deal's deck and first
// player, a reshuffle's new stock (the host sends, every other machine
// takes them from the host's "DK" and "TR"), and the stalemate's decision.
// The game reaches them through its Internet link (net/game_link.cpp).
#pragma once

#include <QString>

#include "engine/internet_link.h"

namespace grisk {

// Host: the deck of the deal (positions 1..TotalCards) with the rules, sent
// once every peer has answered the new game, and the first player; each
// waits until every peer has answered. False when the wait ended otherwise.
bool SendDeckToPeers();
bool SendTurnToPeers();

// Remote machine: the host's deck read into the stock (its rules replace
// ours), and the first player from the host's "TR" (the dispatcher has set
// Pturn), each answered. False when the wait ended otherwise or the host's
// line could not be played: the connection is then closed and the player
// told.
bool TakeHostDeck();
bool TakeHostTurn();

// The "DK" line of the stock positions 1..StockCount, as the peer reads it.
QString ReshuffleDeckLine();

// Host: sends NetPayload (the "DK" line) to every peer and waits until each
// has answered, a peer is lost or the game has ended.
void SendStockToPeers();

// Remote machine: waits for the host's "DK" and reads a stock of `size`
// cards from it into stock positions 1..size, the stock's count left as it
// is (the reshuffle takes the cards in). Ended, with the stock untouched,
// when the wait ended early (a stalemate given up, a peer lost, the game
// ended or restarted, no peers left); Damaged, with the stock untouched,
// when the line was not a stock of that size.
using HostStock = InternetLink::HostStock;
HostStock TakeStockFromHost(int size);
// Answers the host's stock with the bare "DK" once it lies on the table.
void AnswerHostStock();

// Cards from the host that cannot be played (a deal or a reshuffle): the
// connection is closed at once, so that the host sees a lost peer rather than
// waiting for an answer that never comes; the player is told with `text` in
// the "Dealer Error" box, and the Deal button is shown for a new game.
void RefuseHostCards(const QString& text);

// Host: tells every peer that the stalemated cards are reshuffled (the bare
// "OK"; no answers are awaited).
void SendStalemateRecovery();

// Remote machine: waits for the host's decision on a stalemate. 1: the host
// reshuffles ("OK"); 0: the host started a new game ("GS"); -1: the wait
// ended otherwise (a peer lost, the game ended, a seat list, no peers left).
int AwaitStalemateDecision();

}  // namespace grisk
