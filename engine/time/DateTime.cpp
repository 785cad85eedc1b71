/*
 * Converts between counts of seconds and calendar fields through Qt. The Unix pair reads the
 * fields in the computer's time zone. The local pair and AddDays label them UTC instead, so that
 * no zone or summer time shifts them.
 */
#include "engine/time/DateTime.h"

#include <QDateTime>
#include <algorithm>

#include "engine/qt/Convert.h"

namespace solitaire {
namespace {

// Stored times are outside input; the years 1 to 9999 keep every field within its type.
constexpr std::int64_t EARLIEST = -62'135'510'400;
// Both bounds lie a day inside those years, so a zone's offset cannot push the local date out of
// them.
constexpr std::int64_t LATEST = 253'402'214'400;

DateTime FromQt(const QDateTime& moment) {
  const QDate date = moment.date();
  const QTime time = moment.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QDate DateOf(const DateTime& moment) { return {moment.year, moment.month, moment.day}; }
QTime TimeOf(const DateTime& moment) { return {moment.hour, moment.minute, moment.second}; }

}  // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return FromQt(QDateTime::fromSecsSinceEpoch(std::clamp(seconds, EARLIEST, LATEST)));
}

DateTime DateTime::FromLocalSeconds(std::int64_t seconds) {
  return FromQt(QDateTime::fromSecsSinceEpoch(std::clamp(seconds, EARLIEST, LATEST), Qt::UTC));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const QDateTime moment = QDateTime::fromString(ToQt(text), "yyyy-MM-ddTHH:mm:ss");
  return moment.isValid() ? std::optional(FromQt(moment)) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

std::int64_t DateTime::UnixSeconds() const { return QDateTime(DateOf(*this), TimeOf(*this)).toSecsSinceEpoch(); }

std::int64_t DateTime::LocalSeconds() const {
  return QDateTime(DateOf(*this), TimeOf(*this), Qt::UTC).toSecsSinceEpoch();
}

// Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others.
int DateTime::DayOfWeek() const { return DateOf(*this).dayOfWeek() % 7; }

int DateTime::DayOfYear() const { return DateOf(*this).dayOfYear(); }

DateTime DateTime::AddDays(int days) const {
  // In UTC every day has 24 hours, so the time of day survives a change to summer time.
  return FromQt(QDateTime(DateOf(*this).addDays(days), TimeOf(*this), Qt::UTC));
}

}  // namespace solitaire
