#include <fmt/format.h>

#include "platform/server/HttpListener.h"
#include "platform/server/Routes.h"

namespace solitaire::platform {
namespace {

struct Page {
  const char* name;
  const char* title;
  const char* text;
};

constexpr Page PAGES[] = {
    {"privacy", "Privacy",
     "The game is using the server that is built into it. Your progress, cloud saves, feedback and the journal of game "
     "events stay in the game's data folder on this computer, and nothing is sent anywhere else. Deleting that folder "
     "erases all of it."},
    {"terms", "Terms of use",
     "No terms of use have been published for this copy of the game. Coins and magic are earned by playing; they "
     "cannot be bought and have no value outside the game."},
    {"store", "Store page",
     "This copy of the game is not listed in a store, so there is nowhere to leave a rating or to fetch an update. "
     "Thank you for playing!"},
    {"social", "Community", "This copy of the game has no page on a social network. Thank you for your interest!"},
    {"partners", "Advertising partners",
     "There are none. Every advertisement in this copy of the game is one of its own, made and shown on this computer. "
     "No advertiser learns anything about you."},
};

constexpr char LAYOUT[] = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title} - Solitaire</title>
<style>
body {{ margin: 0; padding: 12vh 16px; background: #14573A; color: #10264E; font: 18px/1.6 Inter, sans-serif }}
main {{ max-width: 36em; margin: auto; overflow: hidden; border-radius: 20px; background: #FBF8F1 }}
h1 {{ margin: 0; padding: 20px 32px; background: #10264E; color: #FFF; font-size: 26px }}
p {{ margin: 24px 32px }}
small {{ color: #5B6783 }}
</style>
<main>
<h1>{title}</h1>
<p>{text}</p>
<p><small>Solitaire shows this page itself, because its settings name no address for this link.</small></p>
</main>
</html>
)";

}  // namespace

void AddPageRoutes(HttpListener& listener) {
  for (const Page& page : PAGES) {
    listener.Get(fmt::format("/pages/{}", page.name), [page](const auto&) -> HttpListener::Reply {
      return {"text/html; charset=utf-8",
              fmt::format(LAYOUT, fmt::arg("title", page.title), fmt::arg("text", page.text))};
    });
  }
}

}  // namespace solitaire::platform
