// The bot's greedy way of playing: an ordered list of rules, each a look at the screen and at
// most one press. The first rule that acts ends the bot's turn.
#pragma once

#include <vector>

namespace Oxbeam {

class Bot;

struct BotRule {
  const char* name;
  // True when the rule acted (or chose to wait for what it started).
  bool (*act)(Bot& bot);
};

const std::vector<BotRule>& BotRules();

}  // namespace Oxbeam
