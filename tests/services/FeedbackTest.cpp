/*
 * Tests the rate prompt and the feedback form, from the win that brings up the prompt to the
 * record that reaches the server. Stars given in the prompt lead to the store or to the form, and
 * the form checks its input before it sends anything. Tests that look at requests or replace
 * replies start with the scripted server of the fixture, and the others launch to the table.
 * Results are read from toasts, since the form closes once a send has ended.
 */
#include "engine/native/SystemShell.h"
#include "tests/services/ServicesTest.h"

namespace solitaire {
namespace {

using testing::HasSubstr;

constexpr const char* ROUTE = "/api/v2/feedbackinsert";
constexpr const char* THANKS = "Thanks for your feedback!";

class FeedbackTest : public ServicesTest {
 protected:
  // Ticks row 2, so a later tap on that row takes the tick away again.
  void OpenAndTickAnIssue() {
    Open("PanelPopFeedback");
    Tap("PanelPopFeedback/ObjFeedbackItem2");
  }
  void Type(const std::string& field, const std::string& text) { pilot().Type("PanelPopFeedback/" + field, text); }
  void Submit() { Tap("PanelPopFeedback/BtnSubmit"); }

  ScriptedServer server;
};

TEST_F(FeedbackTest, TheRatePromptComesOnceAtTheDealAfterTheFifthWin) {
  LaunchToTable();
  // The count is set before the restart because the prompt belongs to the deal that follows a
  // launch. The five seconds leave it time to appear, which matters most where it must not.
  const auto is_asked_with = [this](int wins) {
    Do("pref CompleteLevelCount " + std::to_string(wins));
    Do("restart");
    pilot().WaitUntil([] { return !IsOpen("PanelPreload"); });
    pilot().Wait(5);
    return IsOpen("PanelPopRate");
  };
  EXPECT_FALSE(is_asked_with(4));
  EXPECT_TRUE(is_asked_with(5));
  EXPECT_FALSE(is_asked_with(6));
}

TEST_F(FeedbackTest, FiveStarsLeadToTheStoreAndFewerToTheForm) {
  LaunchToTable();
  std::vector<std::string> links;
  const Owner owner;
  System().LinkOpened.Connect(owner, [&links](const std::string& url) { links.push_back(url); });

  // Five stars come first, so that the list of links already holds one entry. Four stars must
  // leave it at one, since they lead to the form. The logged value counts from 0: five stars are
  // recorded as 4.
  for (const int stars : {5, 4}) {
    Open("PanelPopRate");
    Tap("PanelPopRate/BtnStar" + std::to_string(stars));
    Tap("PanelPopRate/BtnSubmit");
    EXPECT_FALSE(IsOpen("PanelPopRate"));
    EXPECT_EQ(IsOpen("PanelPopFeedback"), stars == 4);
    EXPECT_THAT(links, testing::ElementsAre(testing::EndsWith("/store")));
    EXPECT_EQ(Journal("analytics").back()["parameters"]["star"], stars - 1);
  }
}

TEST_F(FeedbackTest, TheFormThatFollowsTheRatePromptHoldsUpTheRestOfTheDeal) {
  LaunchToTable();
  Do("pref CompleteLevelCount 5");
  Do("restart");
  pilot().WaitUntil([] { return IsOpen("PanelPopRate"); });
  Tap("PanelPopRate/BtnStar2");
  Tap("PanelPopRate/BtnSubmit");
  Do("wait 2");
  EXPECT_TRUE(IsOpen("PanelPopFeedback"));
  // The deal waits for the form too, although the prompt that held it up first is already closed.
  EXPECT_EQ(Do("state")["state"], "Waiting");

  Tap("PanelPopFeedback/BtnClose");
  Do("wait 1");
  EXPECT_EQ(Do("state")["state"], "Playing");
}

TEST_F(FeedbackTest, TheTextTypedLastArrivesIntactInASignedRecord) {
  const std::string text = "Карты слишком мелкие、カード 🂡 \"+&";
  options.settings.dev = true;
  StartWith(server);
  OpenAndTickAnIssue();
  // Row 2 was ticked on opening, so the third tap clears it and rows 1 and 4 remain, hence two
  // answers.
  for (const char* row : {"4", "1", "2"}) Tap(std::string("PanelPopFeedback/ObjFeedbackItem") + row);
  // The blanks around the address do not stop the send, and they arrive as typed.
  Type("InputFieldEmail", " me@example.org ");
  Type("InputFieldAnswer", text);
  Submit();

  EXPECT_EQ(Toast(), THANKS);
  EXPECT_FALSE(IsOpen("PanelPopFeedback"));
  const Json body = Json::parse(server.RequestsTo(ROUTE).at(0).body);
  std::string members;
  for (const auto& member : body.items()) members += member.key() + " ";
  // Compared as a string, so that the order of the members is checked along with their names.
  EXPECT_EQ(members, "package uid option content appversion device sysversion networktype email time signature ");
  EXPECT_EQ(body["option"].dump(), R"([{"title":"1","answer":["Cards are hard to read","Too many ads"]}])");
  EXPECT_EQ(body["content"][0]["answer"], Json::array({text}));
  EXPECT_EQ(body["email"], " me@example.org ");
  // The signature covers the time alone, in the form in which it stands in the body.
  EXPECT_EQ(body["signature"], Signature(body["time"].dump()));
  ExpectWrittenNowhere({"example.org", "Карты", "Too many ads", SIGNING_KEY});
}

TEST_F(FeedbackTest, TheLocalServerAcceptsAnIssueAlone) {
  LaunchToTable();
  OpenAndTickAnIssue();
  Submit();
  EXPECT_EQ(Toast(), THANKS);
}

TEST_F(FeedbackTest, NothingIsSentWithoutAnIssueOrWithTextButNoUsableAddress) {
  StartWith(server);
  // No issue is ticked yet, so this submit must send nothing.
  Open("PanelPopFeedback");
  Submit();

  Tap("PanelPopFeedback/ObjFeedbackItem1");
  Type("InputFieldAnswer", "Hello");
  // The last is well formed but longer than any address can be, and is turned down before the pattern is tried.
  for (const std::string& email : {std::string(), std::string("me@example"), std::string(3000, 'a') + "@b.c.d!",
                                   std::string(250, 'a') + "@example.org"}) {
    Type("InputFieldEmail", email);
    Submit();
    EXPECT_THAT(Toast(), HasSubstr("valid email"));
  }
  // Covers the five submits so far, the one without an issue and the four with an unusable
  // address.
  EXPECT_TRUE(server.RequestsTo(ROUTE).empty());

  // With both fields cleared, the ticked issue is enough, and the email member is left out instead
  // of being sent empty.
  Tap("PanelPopFeedback/BtnCleanEmail");
  Type("InputFieldAnswer", "");
  Submit();
  EXPECT_FALSE(Json::parse(server.RequestsTo(ROUTE).at(0).body).contains("email"));
}

TEST_F(FeedbackTest, AnyAnswerButAcceptanceIsAFailedSend) {
  StartWith(server);
  // Acceptance is the number 200 in ret: the string "200", an array or a page of HTML does not
  // count.
  for (const char* answer : {R"({"ret":400})", R"({"ret":"200"})", "{}", "[200]", "<html>"}) {
    server.Answer(ROUTE, answer);
    OpenAndTickAnIssue();
    Submit();
    EXPECT_FALSE(IsOpen("PanelPopFeedback")) << answer;
    EXPECT_THAT(Toast(), HasSubstr("Couldn't send")) << answer;
  }
}

TEST_F(FeedbackTest, ALateResultShowsItsToastAndLeavesANewFormAlone) {
  StartWith(server);
  server.Hold(ROUTE);
  OpenAndTickAnIssue();
  Submit();
  // A second tap while the first send is under way must not send again; the count at the end is 1.
  Submit();
  Tap("PanelPopFeedback/BtnClose");
  // This is a new form, and the answer on its way belongs to the one just closed, so it must not
  // close this one.
  Open("PanelPopFeedback");

  server.Release();
  WaitForAnswers();
  EXPECT_EQ(Toast(), THANKS);
  EXPECT_TRUE(IsOpen("PanelPopFeedback"));
  EXPECT_EQ(server.RequestsTo(ROUTE).size(), 1);
}

}  // namespace
}  // namespace solitaire
