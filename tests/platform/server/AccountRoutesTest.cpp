/*
 * Posts signed forms to a running server and checks how accounts, devices and saves behave, also
 * across restarts, failing storage and full tables. A device registers for a token, binds it to an
 * account, and can then upload, download or log off; SignIn does the first two steps in one. Some
 * tests open server.db directly to damage, fill or count it. Start with a folder begins a new
 * server on it, so what it then serves must come from the file.
 */
#include <functional>

#include "engine/storage/Sqlite.h"
#include "platform/server/ServerStore.h"
#include "tests/platform/server/ServerFixture.h"

namespace solitaire::platform {
namespace {

class AccountRoutes : public ServerFixture {
 protected:
  const Json ACCEPTED = {{"result", true}, {"message", "ok"}};
  const Json NOT_BOUND = Refused("the token is not bound to this account");
  // The order matters, since a signature covers the values joined one after another. No value is
  // empty, because the forging test changes the last character of each.
  const Fields DEVICE = {
      {"os", "Android"}, {"model", "PC"}, {"country", "Peru"}, {"os_version", "Linux 6"}, {"package_name", "a.b"}};

  httplib::Headers HeadersFor(const std::string& token, const std::string& time = "1773133200") const {
    // RANDKEY signs token and time together, so it fits neither another token nor another time.
    return {{"UID", token}, {"TIMESTAMP", time}, {"RANDKEY", Sign(token + time)}};
  }
  // A refused registration carries no token, so at throws here instead of letting a test go on
  // without one.
  std::string Register() const { return Post("/api/v1/register", Signed(DEVICE)).at("data").at("token"); }
  Json Bind(const std::string& token, const std::string& id, const std::string& type = "Apple") const {
    return Post("/api/v1/bind", Signed({{"token", token}, {"account_id", id}, {"account_type", type}}));
  }
  // Each call registers a new token, so signing in twice with one id stands for two devices on the
  // same account.
  std::string SignIn(const std::string& id, const std::string& type = "Apple") const {
    const std::string token = Register();
    EXPECT_EQ(Bind(token, id, type)["result"], true);
    return token;
  }
  Json Upload(const std::string& token, const std::string& id, const std::string& save) const {
    return Post("/api/v1/reportData", Signed({{"token", token}, {"account_id", id}, {"game_data", save}}),
                HeadersFor(token));
  }
  Json Download(const std::string& token) const {
    return Post("/api/v1/getData", Signed({{"token", token}}), HeadersFor(token));
  }
  Json LogOff(const std::string& token) const {
    return Post("/api/v1/logOff", Signed({{"token", token}}), HeadersFor(token));
  }
};

TEST_F(AccountRoutes, ASecondDeviceGetsTheLastSaveAfterARestart) {
  // The quote and the SQL in the id must be stored as plain text. The save holds characters that a
  // form has to escape, and is long enough to show a cut.
  const std::string id = "ann'; DROP TABLE accounts; --";
  const std::string save = R"({"a":"1+1=2 & 100%","history":")" + std::string(100'000, '7') + "\"}";
  const std::string first = SignIn(id);
  EXPECT_EQ(Download(first)["game_data"], "");
  EXPECT_EQ(Upload(first, id, "{}"), ACCEPTED);
  // The second upload replaces the first; no history is kept.
  EXPECT_EQ(Upload(first, id, save), ACCEPTED);

  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(dir_ / "server.db").permissions(), perms::owner_read | perms::owner_write);
  Start(dir_);
  // Comparing inside EXPECT_TRUE keeps the 100,000 digits out of the failure message.
  EXPECT_TRUE(Download(SignIn(id))["game_data"] == save);
}

TEST_F(AccountRoutes, ASaveBelongsToItsAccountAlone) {
  const std::string ann = SignIn("ann");
  Upload(ann, "ann", "ann's");

  // A registered but unbound token, one that was not issued and an empty one all get the same
  // answer, so the reply does not tell which tokens exist.
  for (const std::string& stranger : {Register(), std::string("made-up"), std::string()}) {
    EXPECT_EQ(Download(stranger), NOT_BOUND);
    EXPECT_EQ(Upload(stranger, "ann", "theirs"), NOT_BOUND);
    EXPECT_EQ(LogOff(stranger), NOT_BOUND);
  }
  // This token is bound, but to bob, so naming ann in the form does not open her save.
  EXPECT_EQ(Upload(SignIn("bob"), "ann", "bob's"), NOT_BOUND);
  // The type is part of an account's identity: ann at Facebook is not ann at Apple.
  EXPECT_EQ(Download(SignIn("ann", "Facebook"))["game_data"], "");
  EXPECT_EQ(Bind("made-up", "ann"), Refused("unknown token"));
  EXPECT_EQ(Bind(ann, "", "Apple"), Refused("no account"));
  EXPECT_EQ(Bind(ann, "ann", "None"), Refused("no account"));
  EXPECT_EQ(Download(ann)["game_data"], "ann's");

  // Binding a token again moves it to the other account, whose save is still empty.
  Bind(ann, "bob");
  EXPECT_EQ(Download(ann)["game_data"], "");
}

TEST_F(AccountRoutes, LoggingOffErasesTheAccountAndNoOther) {
  const std::string bob = SignIn("bob");
  const std::string phone = SignIn("ann");
  const std::string tablet = SignIn("ann");
  Upload(bob, "bob", "bob's");
  Upload(phone, "ann", "ann's");

  EXPECT_EQ(LogOff(phone), ACCEPTED);
  Upload(SignIn("cat"), "cat", "cat's");  // A new account must not inherit the old one's devices.
  // The device that logs off loses its token altogether. The account's other device is only
  // unbound, so below it can bind again, to a new account without the old save.
  EXPECT_EQ(Bind(phone, "ann"), Refused("unknown token"));
  EXPECT_EQ(Download(tablet), NOT_BOUND);
  EXPECT_EQ(Bind(tablet, "ann")["result"], true);
  EXPECT_EQ(Download(tablet)["game_data"], "");
  EXPECT_EQ(Download(bob)["game_data"], "bob's");
}

TEST_F(AccountRoutes, EverySignedFieldAndHeaderIsChecked) {
  const std::string token = SignIn("ann");
  Upload(token, "ann", "kept");
  const std::map<std::string, Fields> requests = {
      {"register", DEVICE},
      {"bind", {{"token", token}, {"account_id", "bob"}, {"account_type", "Apple"}}},
      {"getData", {{"token", token}}},
      {"reportData", {{"token", token}, {"account_id", "ann"}, {"game_data", "lost"}}},
      {"logOff", {{"token", token}}}};
  for (const auto& [route, fields] : requests) {
    const Fields good = Signed(fields);
    for (std::size_t i = 0; i < good.size(); ++i) {
      Fields forged = good;
      // Flipping the lowest bit of the last character changes one field at a time, as bob becomes
      // boc, while the headers stay valid. The refusal can then come only from the form's
      // signature.
      forged[i].second.back() ^= 1;
      EXPECT_EQ(Post("/api/v1/" + route, forged, HeadersFor(token)), Refused("bad signature")) << route << i;
    }
    // These two routes are called without the signed headers elsewhere, so only the other three
    // have them checked.
    if (route == "register" || route == "bind") continue;
    // The first key was signed for time 1 but sent with time 2; the second is right for the token,
    // but UID names another.
    const httplib::Headers stale_key = {{"UID", token}, {"TIMESTAMP", "2"}, {"RANDKEY", Sign(token + "1")}};
    const httplib::Headers other_uid = {{"UID", "x"}, {"TIMESTAMP", "1"}, {"RANDKEY", Sign(token + "1")}};
    for (const auto& headers :
         {httplib::Headers(), stale_key, other_uid, HeadersFor(token, "017"), HeadersFor(token, "-01")}) {
      EXPECT_EQ(Post("/api/v1/" + route, good, headers)["result"], false) << route;
    }
  }
  // Had one of the bad requests got through, the save would now read lost or be gone.
  EXPECT_EQ(Download(token)["game_data"], "kept");
}

// The time is signed, not judged: a clock past 2106 or before 1970 still reaches the save.
TEST_F(AccountRoutes, AClockFarAheadOrBeforeNineteenSeventyStillReachesTheSave) {
  const std::string token = SignIn("ann");
  // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds, and -86400
  // is one day before 1970. Each save names its own time, so an older one cannot pass for it.
  for (const std::string time : {"4102444800", "4294967296", "-86400", "0"}) {
    const Json uploaded =
        Post("/api/v1/reportData", Signed({{"token", token}, {"account_id", "ann"}, {"game_data", "at " + time}}),
             HeadersFor(token, time));
    EXPECT_EQ(uploaded, ACCEPTED) << time;
    EXPECT_EQ(Post("/api/v1/getData", Signed({{"token", token}}), HeadersFor(token, time))["game_data"], "at " + time)
        << time;
  }
}

TEST_F(AccountRoutes, CharactersOutsideAsciiAreSignedAsQuestionMarks) {
  // The model is two characters of three bytes each and is signed as two question marks; the
  // accented letter takes two bytes and gives one. The replacement thus goes by character, not by
  // byte. The plus sign and %27 are decoded to a space and an apostrophe before signing.
  const std::string body =
      "os=Android&model=%E6%89%8B%E6%9C%BA&country=C%C3%B4te+d%27Ivoire&os_version=14&package_name=a.b";
  const Json reply =
      Read(Client().Post("/api/v1/register", body + "&md5=" + Sign("Android??C?te d'Ivoire14a.b"), FORM));
  EXPECT_EQ(reply.at("data").at("package_name"), "a.b");
}

TEST_F(AccountRoutes, ADiskThatCannotStoreGivesFailuresUntilItRecovers) {
  std::ofstream(dir_ / "blocked") << "a file where the folder should be";
  // A regular file stands where the folder should be, so the server can neither make nor open its
  // database there.
  Start(dir_ / "blocked");
  EXPECT_EQ(Post("/api/v1/register", Signed(DEVICE))["status"], 500);
  // A route outside the accounts still answers while the store is failing.
  EXPECT_EQ(Post("/activity/getMissionInfo", Signed({{"uid", "u"}}))["result"], true);

  // The server is not started again, so it has to try the storage anew on a later request.
  std::filesystem::remove(dir_ / "blocked");
  std::filesystem::create_directory(dir_ / "blocked");
  EXPECT_EQ(Upload(SignIn("ann"), "ann", "{}"), ACCEPTED);
}

// Damaged, of another shape, or one that cannot be written (its header asks for a newer SQLite to write it): each is a
// file that a fresh one would serve better.
TEST_F(AccountRoutes, AnUnusableDatabaseIsSetAsideAndTheServerGoesOn) {
  const std::filesystem::path file = dir_ / "server.db";
  constexpr std::size_t WRITE_VERSION_AT = 18;
  const std::vector<std::pair<std::string, std::function<void()>>> files = {
      {"damaged", [&] { std::ofstream(file) << "this is not a database"; }},
      {"of another shape", [&] { Sqlite(file, Sqlite::Access::ReadWrite).Run("CREATE TABLE accounts (name TEXT)"); }},
      {"unwritable",
       [&] {
         // The table gives the file a real header to alter. The temporary connection closes at the
         // end of the statement, before the stream opens the file.
         Sqlite(file, Sqlite::Access::ReadWrite).Run("CREATE TABLE accounts (name TEXT)");
         // Opening for both reading and writing keeps the contents; writing alone would empty the
         // file.
         std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
         header.seekp(WRITE_VERSION_AT);
         header.put(3);
       }},
  };
  int number = 0;
  for (const auto& [kind, make] : files) {
    SCOPED_TRACE(kind);
    Start(dir_);  // a server of its own, which opens the file afresh
    std::filesystem::remove(file);
    make();
    EXPECT_EQ(Upload(SignIn("ann"), "ann", "{}"), ACCEPTED);
    // The numbers run on from 1 to 3, so a file set aside earlier is not overwritten by the next.
    EXPECT_TRUE(std::filesystem::exists(dir_ / ("server.db.damaged-" + std::to_string(++number))));
  }
}

// Anyone on the machine can sign, so however much is posted the store keeps to its bounds.
TEST_F(AccountRoutes, ManySignedPostsLeaveTheStoreBoundedTheLeastRecentlyUsedGoingFirst) {
  // 3 MiB for each of 16 accounts makes 48 MiB, more than the store keeps in all, so the first
  // account has to give way.
  const std::string save(3 << 20, 's');
  std::vector<std::string> tokens;
  for (int account = 0; account < 16; ++account) {
    tokens.push_back(SignIn(std::to_string(account)));
    EXPECT_EQ(Upload(tokens.back(), std::to_string(account), save), ACCEPTED) << account;
  }
  EXPECT_EQ(Download(tokens[0]), NOT_BOUND) << "the least recently used account stays";
  EXPECT_TRUE(Download(tokens[15])["game_data"] == save);
  const auto count = [this](const char* query) {
    return Sqlite(dir_ / "server.db", Sqlite::Access::ReadOnly).Run(query).at(0).Int(0);
  };
  EXPECT_LE(count("SELECT sum(length(save)) FROM accounts"), ServerStore::MAX_SAVE_BYTES_IN_ALL);

  // The tables are filled directly, in a single transaction, which spares thousands of signed
  // requests and separate commits.
  Sqlite database(dir_ / "server.db", Sqlite::Access::ReadWrite);
  database.Transaction([&] {
    // Counting starts at the 16 tokens already registered, so the devices end exactly at their
    // limit and the next registration must push one out.
    for (std::int64_t row = std::ssize(tokens); row < ServerStore::MAX_DEVICES; ++row) {
      database.Run("INSERT INTO devices (token, package_name) VALUES (?, 'a.b')", {"stranger" + std::to_string(row)});
    }
    // These come on top of the accounts that are left, so the table stands above its limit until
    // the next sign-in trims it.
    for (std::int64_t row = 0; row < ServerStore::MAX_ACCOUNTS; ++row) {
      database.Run("INSERT INTO accounts (type, user_id) VALUES ('Facebook', ?)", {std::to_string(row)});
    }
  });
  // Registering and binding once more sets off the trimming that the checks below look at.
  const std::string newest = SignIn("newest");
  EXPECT_EQ(Download(newest)["game_data"], "");
  EXPECT_TRUE(Download(tokens[15])["game_data"] == save) << "the most recently used account has gone";
  // Its account went earlier for want of room, but only now has the token itself gone, as the
  // oldest device.
  EXPECT_EQ(Bind(tokens[0], "0"), Refused("unknown token")) << "the oldest device stays";
  EXPECT_EQ(count("SELECT count(*) FROM devices"), ServerStore::MAX_DEVICES);
  EXPECT_EQ(count("SELECT count(*) FROM accounts"), ServerStore::MAX_ACCOUNTS);
  // Lengths are bounded too, since a limit on rows alone would not limit the size of the file.
  // Here 256 characters are too many, both for an account id and for a package name.
  EXPECT_EQ(Bind(newest, std::string(256, 'i')), Refused("too long a field"));
  EXPECT_EQ(Post("/api/v1/register", Signed({{"os", "Android"},
                                             {"model", "PC"},
                                             {"country", ""},
                                             {"os_version", "6"},
                                             {"package_name", std::string(256, 'p')}})),
            Refused("too long a field"));
  // 64 << 20 is 64 MiB, a ceiling for the whole file with both tables at their limits and the
  // saves still in it.
  EXPECT_LT(std::filesystem::file_size(dir_ / "server.db"), 64 << 20);
}

}  // namespace
}  // namespace solitaire::platform
