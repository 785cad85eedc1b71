// Preloaded into a Qt Quick program, so that the program itself needs no code for being measured.
// It writes one byte for each frame drawn, and obeys the orders that it reads (Probe.h).
#include "tools/bench/outside/Probe.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <deque>
#include <optional>
#include <sstream>
#include <string>

namespace solitaire::bench {
namespace {

constexpr int MOVE_STEPS = 4;
constexpr int CLICK_MILLISECONDS = 50;
constexpr int TOUR_STEP_MILLISECONDS = 1500;  // a panel has opened and come to rest by then
constexpr double FIRST_MOVE_SHARE = 0.05;
// A drag takes four such steps, 160 ms from press to release.
constexpr int STEP_MILLISECONDS = 40;
constexpr int LOOK_MILLISECONDS = 150;  // between two looks at the table, to see whether it is at rest
constexpr int BLOCK_WATCH_MILLISECONDS = 4;
constexpr int PANELS = 12;
// Piles are numbered through: 0 to 3 are the foundations and 4 to 10 the columns, so this one is
// Column6.
constexpr int LAST_COLUMN = 10;
constexpr qsizetype DEALT_TO_LAST_COLUMN = 7;
constexpr int SETTLING_LOOKS = 8;
constexpr int RETRIES = 3;         // a drag that comes as the table turns busy is not taken
constexpr double FAN_SHARE = 0.3;  // of a card's height, between two face-up cards of a column
// The order matters: the last digit of a card's code, 1 to 4, picks the suit from here.
const std::array<const char*, 4> SUITS = {"Heart", "Club", "Diamond", "Spade"};

// Writes straight to the descriptor, as the frame bytes do, so that both keep their order in the
// one stream. Those bytes carry no newline, so a line may have some of them in front of it. A
// failed or short write asks the program to quit.
void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) QCoreApplication::quit();
}

// Along the items that are drawn, since a card's owner need not be the item that it lies on.
QQuickItem* FindIn(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = FindIn(child, name)) return found;
  }
  return nullptr;
}

QQuickItem* Find(QQuickWindow& window, const QString& name) { return FindIn(window.contentItem(), name); }

bool IsShown(const QQuickItem* item);

// The last in drawing order, so the one in front.
QQuickItem* FindShownIn(QQuickItem* root, const QString& name) {
  // A hidden or wholly transparent item hides its children too, so the whole branch can be left
  // out.
  if (!root->isVisible() || root->opacity() <= 0) return nullptr;
  const QList<QQuickItem*> children = root->childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = FindShownIn(*child, name)) return found;
  }
  return root->objectName() == name ? root : nullptr;
}

// Walks in a fixed order, parent before children, so that two lists taken from an unchanged tree
// can be compared place by place.
void FindCards(QQuickItem* root, QList<QQuickItem*>& cards) {
  if (root->objectName().startsWith("Card-")) cards.append(root);
  for (QQuickItem* child : root->childItems()) FindCards(child, cards);
}

bool IsShown(const QQuickItem* item) {
  // The opacity of an item is its own alone, so the ancestors must be asked as well. Null counts
  // as not shown, which lets callers pass the result of a search directly.
  for (const QQuickItem* at = item; at; at = at->parentItem()) {
    if (!at->isVisible() || at->opacity() <= 0) return false;
  }
  return item != nullptr;
}

void Mouse(QQuickWindow& window, QEvent::Type type, QPointF at) {
  // One clock serves all the events, so that their timestamps rise together from press to release
  // and from one click to the next.
  static QElapsedTimer since_start;
  if (!since_start.isValid()) since_start.start();
  // Qt's convention: a move names no button as its cause but has the left one held, while a
  // release names the left one and has none held.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
  event.setTimestamp(static_cast<quint64>(since_start.elapsed()));
  QCoreApplication::sendEvent(&window, &event);
}

// Press and release come in frames of their own, as a hand's do.
void Click(QQuickWindow& window, const QQuickItem& item) {
  // The point is worked out once and kept for the release, so the item may move or vanish in the
  // meantime. The timer belongs to the window and dies with it.
  const QPointF at = item.mapToScene(item.boundingRect().center());
  Mouse(window, QEvent::MouseButtonPress, at);
  QTimer::singleShot(CLICK_MILLISECONDS, &window, [&window, at] { Mouse(window, QEvent::MouseButtonRelease, at); });
}

void TapStock(QQuickWindow& window) {
  const auto* stock = Find(window, "PressRegion");
  if (!stock) qFatal("there is no stock to tap");
  Click(window, *stock);
}

// Plays a game and the panels after it, as a player would, through the pointer alone.
class Player final : public QObject {
 public:
  explicit Player(QQuickWindow& window) : QObject(&window), window_(window) {
    look_.setInterval(LOOK_MILLISECONDS);
    connect(&look_, &QTimer::timeout, this, [this] { Look(); });
    watch_.setTimerType(Qt::PreciseTimer);
    watch_.setInterval(BLOCK_WATCH_MILLISECONDS);
    connect(&watch_, &QTimer::timeout, this, [this] { WatchBlocks(); });
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { CountFrame(); });
  }

  void Play(const std::string& moves) {
    // Each move ends with a semicolon, and text after the last one is dropped. "s;d 131 5;" gives
    // two moves: tap the stock, then drag card 131 to pile 5, which is Column1.
    for (std::size_t at = 0, end = 0; (end = moves.find(';', at)) != std::string::npos; at = end + 1) {
      moves_.push_back(moves.substr(at, end - at));
    }
    look_.start();
    watch_.start();
    since_block_.start();
    cheer_clock_.start();
  }

  // Sets a flag that Look heeds once the game is won, so the order may also come earlier.
  void PressOn() { is_pressing_on_ = true; }

 private:
  QQuickItem* Card(int code) const {
    // Code 131 splits into 13 and 1 and names "Card-13-Heart". A last digit outside 1 to 4 makes
    // at() throw.
    return Find(window_, QString("Card-%1-%2").arg(code / 10).arg(SUITS.at(code % 10 - 1)));
  }

  // Looks at direct children alone and keeps their order; Grip and NextPlace rely on the last one
  // being the top card.
  static QList<QQuickItem*> CardsOn(const QQuickItem& anchor) {
    QList<QQuickItem*> cards;
    for (QQuickItem* child : anchor.childItems()) {
      if (child->objectName().startsWith("Card-")) cards.append(child);
    }
    return cards;
  }

  static QString PileName(int pile) {
    return pile < 4 ? QString("Foundation%1").arg(pile) : QString("Column%1").arg(pile - 4);
  }

  bool IsOn(int code, int pile) const {
    const QQuickItem* card = Card(code);
    return card && card->parentItem() == Find(window_, PileName(pile));
  }

  // Where the next card of the pile would lie.
  QPointF NextPlace(int pile) const {
    const QQuickItem* anchor = Find(window_, PileName(pile));
    if (!anchor) qFatal("there is no pile %d", pile);
    const QList<QQuickItem*> cards = CardsOn(*anchor);
    // An empty pile takes the card at its own origin, a foundation exactly over its top card, and
    // a column further down: with cards 100 high, 30 below the top one.
    if (cards.isEmpty()) return anchor->mapToScene({0, 0});
    const QQuickItem* top = cards.back();
    if (pile < 4) return top->mapToScene({0, 0});
    return top->mapToScene({0, top->height() * FAN_SHARE});
  }

  // The middle of the strip of the card that the card on it leaves free.
  static QPointF Grip(const QQuickItem& card) {
    const QList<QQuickItem*> pile = CardsOn(*card.parentItem());
    const qsizetype at = pile.indexOf(&card);
    // The top card is free all over, so its centre will do. If the next card lies 30 lower, the
    // grip is 15 below the upper edge, where the press cannot land on the card above it.
    if (at + 1 >= pile.size()) return card.mapToScene(card.boundingRect().center());
    const QPointF next = card.mapFromItem(pile[at + 1], QPointF(0, 0));
    return card.mapToScene({card.width() / 2, next.y() / 2});
  }

  void Drag(int code, int pile) {
    QQuickItem* card = Card(code);
    if (!card) qFatal("there is no card %d", code);
    const QPointF from = Grip(*card);
    // Shifts the pointer by as much as the card has to travel, so the grip keeps its place on the
    // card. A card at (100, 200) held at (150, 215) and bound for (300, 400) is released at (350,
    // 415).
    const QPointF to = from + NextPlace(pile) - card->mapToScene({0, 0});
    Mouse(window_, QEvent::MouseButtonPress, from);
    // The first move is short, as a hand's is, so that the drag begins close to the press.
    QTimer::singleShot(STEP_MILLISECONDS / 2, this,
                       [this, from, to] { Mouse(window_, QEvent::MouseMove, from + (to - from) * FIRST_MOVE_SHARE); });
    // The timers are all set now and fire in turn: after the short move at 20 ms, the pointer is
    // at 25, 50, 75 and 100 percent of the way at 40, 80, 120 and 160 ms. The release follows the
    // last move at once, at the same point. Drag itself returns right after the press.
    for (int step = 1; step <= MOVE_STEPS; ++step) {
      QTimer::singleShot(step * STEP_MILLISECONDS, this, [this, from, to, step] {
        Mouse(window_, QEvent::MouseMove, from + (to - from) * step / MOVE_STEPS);
        if (step == MOVE_STEPS) Mouse(window_, QEvent::MouseButtonRelease, to);
      });
    }
  }

  // The cards' places, to tell a table at rest from one in motion.
  QList<QPointF> Places() const {
    QList<QQuickItem*> cards;
    FindCards(window_.contentItem(), cards);
    QList<QPointF> places;
    for (const QQuickItem* card : cards) places.append(card->mapToScene({0, 0}));
    return places;
  }

  int CardsHome() const {
    int home = 0;
    for (int pile = 0; pile < 4; ++pile) {
      // The pointer turns null if the item is destroyed, and then the search is made anew.
      QPointer<QQuickItem>& foundation = foundations_.at(pile);
      if (!foundation) foundation = Find(window_, PileName(pile));  // once: it is looked at in every frame
      if (foundation) home += int(CardsOn(*foundation).size());
    }
    return home;
  }

  // Searches for the button inside the named panel, since several panels have a button of the same
  // name. False means that there was nothing shown to press, and Look then goes on to its next
  // case.
  bool Press(const char* panel, const char* button) const {
    QQuickItem* holder = Find(window_, panel);
    QQuickItem* item = holder ? FindIn(holder, button) : nullptr;
    if (!IsShown(item)) return false;
    Click(window_, *item);
    return true;
  }

  void Look() {
    const QList<QPointF> places = Places();
    // Puts the new places into places_ and compares them with the ones from the look before. Two
    // equal looks, 150 ms apart, count as rest; until then nothing below may act, as a press on a
    // moving card could miss it.
    const bool is_still = places == std::exchange(places_, places);
    if (!is_still) return;
    if (!is_dealt_) {
      // The deal is over when the last column holds its seven cards; the pop-ups after it take a moment.
      const QQuickItem* last_column = Find(window_, PileName(LAST_COLUMN));
      // The count rises only on still looks with the column full, because && stops before it
      // otherwise. The ninth such look ends the wait, and the first move comes at a later look.
      is_dealt_ =
          last_column && CardsOn(*last_column).size() == DEALT_TO_LAST_COLUMN && ++still_looks_ > SETTLING_LOOKS;
      return;
    }
    // The card is not where the last drag should have put it, so the drag is repeated, with the
    // places worked out afresh. After three repeats the next move has its turn.
    if (last_drag_ && !IsOn(last_drag_->first, last_drag_->second) && retries_++ < RETRIES) {
      return Drag(last_drag_->first, last_drag_->second);
    }
    last_drag_.reset();
    if (!moves_.empty()) return PlayNext();
    // Reached with the table at rest, so 52 cards home means that the celebration has ended and
    // not merely passed a full moment. The gap is in microseconds.
    if (phase_ == Phase::Cheering && CardsHome() == 52) {
      phase_ = Phase::Panels;
      Say(QString("E cheered %1 %2").arg(cheer_frames_).arg(cheer_gap_).toStdString());
    }
    // The panels that may lie in the way are dealt with first, one press for each look. The win is
    // reported once the next button can be seen, but that button is left alone until PressOn.
    if (phase_ == Phase::Panels && Press("PanelPopLevelUp", "BtnOk")) return;
    if (phase_ == Phase::Panels && Press("PanelPopReward", "BtnCollect")) return;
    if (phase_ == Phase::Panels && IsShown(Find(window_, "PanelPopComplete"))) {
      const QQuickItem* next = FindIn(Find(window_, "PanelPopComplete"), "BtnNext");
      if (!IsShown(next)) return;
      phase_ = Phase::Won;
      return Say("E won");
    }
    if (phase_ == Phase::Won && is_pressing_on_) {
      if (Press("PanelPopComplete", "BtnNext")) return;
      // One panel is closed at each look, until none is open and the foundations are empty, which
      // marks the new deal. Stopping look_ also makes CountFrame idle.
      for (const QString& name : OpenPanels()) {
        if (Press(name.toUtf8().constData(), "BtnClose")) return;
      }
      if (OpenPanels().isEmpty() && CardsHome() == 0) {
        phase_ = Phase::Done;
        look_.stop();
        watch_.stop();
        Say("E dealt");
      }
    }
  }

  void PlayNext() {
    if (IsShown(Find(window_, "BtnAutoCollect"))) {
      // Collecting brings the rest home by itself, so the remaining moves are void. CountFrame
      // also waits for this queue to be empty before it reports the cards home.
      moves_.clear();
      return Click(window_, *Find(window_, "BtnAutoCollect"));
    }
    const std::string move = moves_.front();
    moves_.pop_front();
    int card = 0;
    int pile = 0;
    // A tap sets no last_drag_, so unlike a drag it is not checked or repeated.
    if (move == "s") return TapStock(window_);
    if (std::sscanf(move.c_str(), "d %d %d", &card, &pile) != 2) qFatal("no such move: %s", move.c_str());
    last_drag_ = std::pair(card, pile);
    retries_ = 0;
    Drag(card, pile);
  }

  QStringList OpenPanels() const {
    QStringList names;
    // Counts shown direct children of the canvas; without a canvas the list is empty.
    const QQuickItem* canvas = Find(window_, "Canvas");
    for (const QQuickItem* item : canvas ? canvas->childItems() : QList<QQuickItem*>()) {
      if (item->objectName().startsWith("PanelPop") && IsShown(item)) names.append(item->objectName());
    }
    return names;
  }

  // The celebration runs from the first card that leaves the foundations to the last that is back on them.
  void CountFrame() {
    if (!look_.isActive()) return;  // not playing
    // This is checked at each frame because Look, at 150 ms, could miss the moment when the first
    // card leaves.
    if (phase_ == Phase::Playing && moves_.empty() && CardsHome() == 52) {
      phase_ = Phase::Home;
      Say("E home");
    }
    if (phase_ == Phase::Home && CardsHome() < 52) phase_ = Phase::Cheering;
    if (phase_ == Phase::Cheering) {
      const qint64 now = cheer_clock_.nsecsElapsed() / 1000;
      // The first frame has no predecessor and just sets the mark. Frames at 0, 16000 and 50000
      // microseconds give a longest gap of 34000.
      if (cheer_frames_++ > 0) cheer_gap_ = std::max(cheer_gap_, now - last_frame_);
      last_frame_ = now;
    }
  }

  void WatchBlocks() {
    // The timer cannot fire while the event loop is busy, so a late tick shows how long it was
    // held up. If opening a panel keeps the loop busy for 60 ms, the tick after it reports about
    // 60000 microseconds for that panel.
    const qint64 waited = since_block_.nsecsElapsed() / 1000;
    // Restarted before the search, so that the time the search takes counts towards the next tick.
    since_block_.start();
    const QStringList panels = OpenPanels();
    for (const QString& panel : panels) {
      if (!panels_.contains(panel)) Say(QString("E opened %1 %2").arg(panel).arg(waited).toStdString());
    }
    if (panels_.size() > PANELS) panels_.clear();
    // A panel that closes drops out of this list and is reported again when it next opens.
    panels_ = panels;
  }

  // The phases run forward only. CountFrame takes Playing to Home and Home to Cheering, and Look
  // does the rest.
  enum class Phase { Playing, Home, Cheering, Panels, Won, Done };

  QQuickWindow& window_;
  QTimer look_;
  QTimer watch_;
  QElapsedTimer since_block_;
  QElapsedTimer cheer_clock_;
  std::deque<std::string> moves_;
  QList<QPointF> places_;
  // A cache that CardsHome fills, hence mutable in a const method.
  mutable std::array<QPointer<QQuickItem>, 4> foundations_;
  QStringList panels_;
  Phase phase_ = Phase::Playing;
  bool is_pressing_on_ = false;
  bool is_dealt_ = false;
  int still_looks_ = 0;
  std::optional<std::pair<int, int>> last_drag_;
  int retries_ = 0;
  int cheer_frames_ = 0;
  qint64 cheer_gap_ = 0;
  qint64 last_frame_ = 0;
};

// Taps named objects one after another, as a player goes through the panels, each once it has had time to open.
class Tourist final : public QObject {
 public:
  explicit Tourist(QQuickWindow& window) : QObject(&window), window_(window) {
    step_.setInterval(TOUR_STEP_MILLISECONDS);
    connect(&step_, &QTimer::timeout, this, [this] { Step(); });
  }

  void Go(const std::string& names) {
    std::istringstream list(names);
    // Names are parted by semicolons, the last needs none after it, and empty ones are skipped.
    // The first tap comes one full interval after the start.
    for (std::string name; std::getline(list, name, ';');) {
      if (!name.empty()) names_.push_back(QString::fromStdString(name));
    }
    tapped_ = missed_ = 0;
    missed_names_.clear();
    step_.start();
  }

 private:
  void Step() {
    // The report waits for the tick after the last name, so the last panel has had its time too.
    if (names_.empty()) {
      step_.stop();
      return Say(QString("toured %1 %2 %3").arg(tapped_).arg(missed_).arg(missed_names_.join(',')).toStdString());
    }
    const QString name = names_.front();
    names_.pop_front();
    if (QQuickItem* item = FindShownIn(window_.contentItem(), name)) {
      Click(window_, *item);
      ++tapped_;
    } else {
      ++missed_;
      // The number is the name's place in the tour. For "A;B;C" with B not shown, the report is
      // "toured 2 1 2.B".
      missed_names_.append(QString::number(tapped_ + missed_) + QChar('.') + name);
    }
  }

  QQuickWindow& window_;
  QTimer step_;
  std::deque<QString> names_;
  int tapped_ = 0;
  int missed_ = 0;
  QStringList missed_names_;
};

// Sits on the program's window, measures its frames and turns the bytes on standard input into
// work for Player, Tourist or itself. All three are children of the window and go with it.
class Watcher final : public QObject {
 public:
  explicit Watcher(QQuickWindow& window)
      : QObject(&window), window_(window), player_(new Player(window)), tourist_(new Tourist(window)) {
    since_frame_.start();
    // With Qt's threaded render loop the signal comes from the render thread. Naming `this` as the
    // context brings the handler to the thread of the window, so the counters need no lock.
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
      const qint64 gap = since_frame_.nsecsElapsed() / 1000;
      // The first frame after the start or after a report has no gap counted, since it would
      // include the idle time before it.
      if (frames_++ > 0) longest_gap_ = std::max(longest_gap_, gap);
      since_frame_.start();
      if (!ghost_) ghost_ = Find(window_, "HolderHintCards");
      const bool is_ghost_shown = IsShown(ghost_);
      // The item must have been shown at the previous frame as well; otherwise the gap would
      // include time in which it was still hidden.
      if (is_ghost_shown && was_ghost_shown_) {
        ++ghost_frames_;
        ghost_time_ += gap;
        ghost_gap_ = std::max(ghost_gap_, gap);
      }
      was_ghost_shown_ = is_ghost_shown;
      if (::write(STDOUT_FILENO, ".", 1) != 1) QCoreApplication::quit();
    });
    auto* orders = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(orders, &QSocketNotifier::activated, this, [this] { Read(); });
  }

 private:
  void Read() {
    std::array<char, 4096> bytes{};
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    // End of input ends the program, so closing the other end of the pipe is enough to stop it.
    if (count <= 0) return QCoreApplication::quit();
    for (ssize_t i = 0; i < count; ++i) {
      // After Play or Tour the bytes up to the newline are text, not orders. The text may arrive
      // over several reads, so it gathers in moves_, which serves both. The two flags cannot be
      // set together, as Obey is not called while either is.
      if (is_reading_moves_ || is_reading_tour_) {
        if (bytes[i] != '\n') {
          moves_ += bytes[i];
          continue;
        }
        if (std::exchange(is_reading_tour_, false)) {
          // The exchange empties the buffer for the next order.
          tourist_->Go(std::exchange(moves_, {}));
          continue;
        }
        is_reading_moves_ = false;
        player_->Play(std::exchange(moves_, {}));
        continue;
      }
      Obey(static_cast<ProbeOrder>(bytes[i]));
    }
  }

  // Play and Tour merely switch Read to gathering text; the work starts at the newline. A byte
  // that matches no order does nothing.
  void Obey(ProbeOrder order) {
    if (order == ProbeOrder::TapStock) TapStock(window_);
    if (order == ProbeOrder::Minimise) window_.showMinimized();
    if (order == ProbeOrder::Play) is_reading_moves_ = true;
    if (order == ProbeOrder::PressOn) player_->PressOn();
    if (order == ProbeOrder::Tour) is_reading_tour_ = true;
    if (order == ProbeOrder::Report) {
      const char* api = window_.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                        : window_.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? "opengl"
                                                                                                     : "other";
      Say(QString("R %1 %2 %3 %4 %5 %6")
              .arg(frames_)
              .arg(longest_gap_)
              .arg(api)
              .arg(ghost_frames_)
              .arg(ghost_time_)
              .arg(ghost_gap_)
              .toStdString());
      // Each report therefore covers the time since the one before it. The times are in
      // microseconds.
      frames_ = longest_gap_ = ghost_frames_ = ghost_time_ = ghost_gap_ = 0;
    }
  }

  QQuickWindow& window_;
  Player* player_;
  Tourist* tourist_;
  QElapsedTimer since_frame_;
  qint64 frames_ = 0;
  qint64 longest_gap_ = 0;
  QPointer<QQuickItem> ghost_;
  bool was_ghost_shown_ = false;
  qint64 ghost_frames_ = 0;
  qint64 ghost_time_ = 0;
  qint64 ghost_gap_ = 0;
  bool is_reading_moves_ = false;
  bool is_reading_tour_ = false;
  std::string moves_;
};

class WindowFinder final : public QObject {
 public:
  using QObject::QObject;

  // Installed on the application, it sees the events of the program's objects before they do. It
  // returns false in each case, so that the events still reach them, and takes itself off after
  // the first Qt Quick window.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(object) : nullptr;
    if (!window) return false;
    new Watcher(*window);
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
  }
};

void Install() { QCoreApplication::instance()->installEventFilter(new WindowFinder(QCoreApplication::instance())); }
// Qt calls the function while the application object is being constructed, so the instance exists
// and the filter is in place before the program can show a window.
Q_COREAPP_STARTUP_FUNCTION(Install)

}  // namespace
}  // namespace solitaire::bench
