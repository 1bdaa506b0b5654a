#include "tablemodel/GameParams.h"

int32_t StartMoney(const GameParams& params) {
  switch (params.startMoneyIndex) {
    case 1: return 10000;
    case 2: return 100000;
    default: return 1000;
  }
}

int32_t InitialStake(const GameParams& params) {
  static const int32_t Stakes[] = {10, 50, 100, 500, 1000};
  int index = params.betSizeIndex;
  return Stakes[index >= 0 && index < 5 ? index : 0];
}

std::string CardSetPath(const GameParams& params) {
  int index = params.cardSetIndex;
  return index >= 0 && index < CardSetCount ? params.cardSetPaths[size_t(index)] : std::string();
}

int OwnCardCount(const GameParams& params) {
  switch (params.kind) {
    case OmahaKind: return 4;
    case StudKind: return 7;
    default: return 2;
  }
}

int PlayerCount(const GameParams& params) { return params.playersIndex + 2; }

bool CardRoomRules(const GameParams& params) { return params.rules == TableRules::CardRoom; }
