/*
 * Turns the bytes of a .scl file into a ScalaScale, or into a Failure for the first thing it
 * cannot take. readScalaFile loads a bounded number of bytes and hands them to readScalaText,
 * which draws the description, the count and the degrees in turn from one LineReader. scanValue
 * splits the number at the start of a line, and readCount and readPitch decide which of its forms
 * they accept. Lines are views into the caller's bytes, which must outlive the parse; what enters
 * the result is copied into QStrings.
 */
#include "core/tuning/scala_scale.h"

#include "core/files/read_up_to.h"

#include <QFile>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace qv {

namespace {

// Far beyond any musical use and beyond every ratio the reader takes
// (2^64, 76,800 cents), and small enough that whole cents stay exact.
constexpr double kCentsLimit = 100000;
// Key values are whole cents; a period further from 1200 than this is a
// stretched octave, not a rounding of one.
constexpr double kOctaveTolerance = 0.01;

// Fill in the arguments of text before the call: its English form is taken here, at once.
Failure refusal(const ShownText &text)
{
    return Failure{Failure::Kind::tuningFile, text, text.english()};
}

// The finished sentence goes through the other overload, so both give the same kind of Failure.
Failure refusal(int line, const ShownText &what)
{
    return refusal(ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "Line %1: %2")).arg(line).arg(what));
}

// A line break is missing from the list because LineReader has already cut the text there.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Compares with the ASCII digits alone, so the bytes of a multi-byte UTF-8 character are not
// digits, whether char is signed or not.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArrayView withoutLeadingBlanks(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text.at(start)))
        ++start;
    return text.sliced(start);
}

// The first word of text, shortened for a message: a line may be a megabyte.
QString firstWord(QByteArrayView text)
{
    text = withoutLeadingBlanks(text);
    qsizetype end = 0;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    // The limit counts bytes: a word of 24 is shown whole, one of 25 is cut and gets the ellipsis.
    QString word = QString::fromUtf8(text.first(std::min<qsizetype>(end, 24)));
    if (end > 24)
        word += u'…';
    return word;
}

bool isUtf8(QByteArrayView text)
{
    // Stateless makes a sequence cut short at the end of the line an error; otherwise the decoder
    // would keep it and wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts lazily: building the QString is what runs it and sets hasError(), so
    // this variable is needed although nothing reads it.
    const QString decoded = decoder(text);
    return !decoder.hasError();
}

struct Line {
    int number = 0;
    QByteArrayView text; // without its line break
};

// The lines of a file that are not comments, in order.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    std::optional<Line> next()
    {
        while (!m_rest.isEmpty()) {
            const qsizetype end = m_rest.indexOf('\n');
            QByteArrayView text = end < 0 ? m_rest : m_rest.first(end);
            m_rest = end < 0 ? QByteArrayView() : m_rest.sliced(end + 1);
            ++m_lastLine;
            if (text.endsWith('\r'))
                text.chop(1);
            if (!text.startsWith('!'))
                return Line{m_lastLine, text};
        }
        return std::nullopt;
    }

    // The number of the last line read, comments included.
    int lastLine() const { return m_lastLine; }

private:
    // Copying a reader copies this view and the count, not the bytes, which makes looking ahead
    // with a copy cheap.
    QByteArrayView m_rest;
    int m_lastLine = 0;
};

bool isBlankLine(const Line &line)
{
    return withoutLeadingBlanks(line.text).isEmpty();
}

// A number of digits, or none when it does not fit 64 bits.
std::optional<quint64> readDigits(QByteArrayView digits)
{
    quint64 value = 0;
    // from_chars reports a number beyond 64 bits instead of wrapping: 18446744073709551616 gives
    // none. An empty view is an error too.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    return value;
}

// The value at the start of a line, as far as it reads as a number: an
// optional sign, digits, and a "." with more digits or a "/" with a
// denominator. It must end the line or be followed by a blank or a "!".
struct Value {
    // With its sign, without leading blanks or the text that follows the value.
    QByteArrayView text;
    QByteArrayView numerator; // the digits before "." or "/"
    QByteArrayView denominator;
    // The sign of the whole value: the two in -3/-2 cancel.
    bool negative = false;
    bool hasPoint = false;
    bool hasSlash = false;
};

// Walks the line once with one position that digitsFrom moves on. For "-3/2 fifth" it takes the
// sign, numerator 3, the slash and denominator 2, stops at the blank and keeps "-3/2" as text. It
// checks the form only; size, zero and sign are left to the callers.
std::optional<Value> scanValue(QByteArrayView line)
{
    const QByteArrayView text = withoutLeadingBlanks(line);
    Value value;
    qsizetype at = 0;
    const auto digitsFrom = [&text, &at] {
        const qsizetype start = at;
        while (at < text.size() && isDigit(text.at(at)))
            ++at;
        return text.sliced(start, at - start);
    };
    if (at < text.size() && (text.at(at) == '-' || text.at(at) == '+'))
        value.negative = text.at(at++) == '-';
    value.numerator = digitsFrom();
    if (at < text.size() && text.at(at) == '.') {
        ++at;
        value.hasPoint = true;
        // Digits may be missing on one side of the point, not on both. For ".5" the call here
        // takes the 5 and the one below finds nothing; for "5.25" the numerator ends the test
        // early and the call below takes the 25.
        if (value.numerator.isEmpty() && digitsFrom().isEmpty())
            return std::nullopt;
        digitsFrom();
    } else {
        if (value.numerator.isEmpty())
            return std::nullopt;
        if (at < text.size() && text.at(at) == '/') {
            ++at;
            value.hasSlash = true;
            // Only a minus is taken after the slash; "3/+2" leaves the denominator empty and is
            // refused.
            if (at < text.size() && text.at(at) == '-') {
                ++at;
                value.negative = !value.negative;
            }
            value.denominator = digitsFrom();
            if (value.denominator.isEmpty())
                return std::nullopt;
        }
    }
    // Without this test "3/2x" would pass as 3/2 and "1.2.3" as 1.2.
    if (at < text.size() && !isBlank(text.at(at)) && text.at(at) != '!')
        return std::nullopt;
    value.text = text.first(at);
    return value;
}

ShownText tooLarge(QByteArrayView digits)
{
    return ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "%1 is too large a number (at most %2)"))
        .arg(firstWord(digits))
        .arg(QString::number(std::numeric_limits<quint64>::max()));
}

struct Pitch {
    QString written; // shortened for messages
    double cents = 0;
    bool isRatio = false;
    bool isExactOctave = false; // 2/1 or an equal ratio
};

// The point alone decides the unit: "700.0" is 700 cents, but "700" is the ratio 700/1. The degree
// number serves the message for a blank line; other refusals quote what was written.
Result<Pitch> readPitch(const Line &line, int degree)
{
    const ShownText expected =
        ShownText("qv::ScalaScale",
                  QT_TRANSLATE_NOOP("qv::ScalaScale", "a degree is a ratio such as 3/2 or cents such as 701.955"));
    if (isBlankLine(line))
        return refusal(line.number,
                       ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "degree %1 is missing; %2"))
                           .arg(degree)
                           .arg(expected));
    const std::optional<Value> value = scanValue(line.text);
    if (!value)
        return refusal(line.number,
                       ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "'%1' is not a degree; %2"))
                           .arg(firstWord(line.text))
                           .arg(expected));

    // scanValue lets through only signs, digits, a point and a slash, so Latin-1 decoding is exact
    // and the cut cannot split a character.
    const QString written = QString::fromLatin1(value->text.first(std::min<qsizetype>(value->text.size(), 24)))
                            + (value->text.size() > 24 ? QStringLiteral("…") : QString());
    if (value->hasPoint) {
        QByteArrayView number = value->text;
        // from_chars reads a leading minus but rejects a plus.
        if (number.startsWith('+'))
            number = number.sliced(1);
        double cents = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), cents);
        // A number too large for a double comes back as an error and gets the same message as one
        // beyond the limit; exactly 100000 cents still passes.
        if (error != std::errc() || end != number.end() || std::abs(cents) > kCentsLimit)
            return refusal(line.number, ShownText("qv::ScalaScale",
                                                  QT_TRANSLATE_NOOP(
                                                      "qv::ScalaScale",
                                                      "%1 cents is too far from the 1/1 (at most %2 cents either way)"))
                                            .arg(written)
                                            .arg(QString::number(kCentsLimit, 'f', 0)));
        return Pitch{written, cents, false, false};
    }

    const std::optional<quint64> numerator = readDigits(value->numerator);
    if (!numerator)
        return refusal(line.number, tooLarge(value->numerator));
    const std::optional<quint64> denominator = value->hasSlash ? readDigits(value->denominator) : quint64(1);
    if (!denominator)
        return refusal(line.number, tooLarge(value->denominator));
    // Both zero tests must come before the logarithms below, which have no finite value at zero.
    // 0/0 is reported as a division by zero because this test is first.
    if (*denominator == 0)
        return refusal(line.number,
                       ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "the ratio %1 divides by zero"))
                           .arg(written));
    if (*numerator == 0)
        return refusal(
            line.number,
            ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "the ratio %1 is zero")).arg(written));
    if (value->negative)
        return refusal(
            line.number,
            ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "the ratio %1 is negative")).arg(written));
    // The difference of the logarithms is the logarithm of the ratio: 3/2 gives 1200 * (1.58496 -
    // 1), about 701.955 cents.
    const double cents =
        double(1200.0L
               * (std::log2(static_cast<long double>(*numerator)) - std::log2(static_cast<long double>(*denominator))));
    // Whole-number test, free of rounding: 2/1 and 4/2 pass. Halving the numerator cannot overflow
    // as doubling the denominator could, and the parity test keeps out 3/1, whose 3 / 2 rounds
    // down to 1.
    const bool isExactOctave = *numerator % 2 == 0 && *numerator / 2 == *denominator;
    return Pitch{written, cents, true, isExactOctave};
}

// Accepts a plain whole number, with a plus sign or text after it if need be: "12 notes" counts
// 12.
Result<qint64> readCount(const Line &line)
{
    const std::optional<Value> value = scanValue(line.text);
    if (!value || value->hasPoint || value->hasSlash || value->negative)
        return refusal(line.number, ShownText("qv::ScalaScale",
                                              QT_TRANSLATE_NOOP("qv::ScalaScale", "'%1' is not a number of degrees"))
                                        .arg(firstWord(line.text)));
    const std::optional<quint64> count = readDigits(value->numerator);
    // The cap lets the caller pass each degree's number on as an int.
    if (!count || *count > quint64(std::numeric_limits<int>::max()))
        return refusal(
            line.number,
            ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "%1 degrees are more than any file holds"))
                .arg(firstWord(line.text)));
    if (*count == 0)
        return refusal(
            line.number,
            ShownText("qv::ScalaScale",
                      QT_TRANSLATE_NOOP("qv::ScalaScale", "a scale of 0 degrees has no period; its last degree must be "
                                                          "the octave, 2/1")));
    return qint64(*count);
}

// Whether line and all after it are blank or comments: the end of the file.
bool restIsBlank(const Line &line, LineReader &lines)
{
    if (!isBlankLine(line))
        return false;
    // Looks ahead on a copy, so that when a degree follows, the caller's reader still stands right
    // after line and the blank line is reported as a missing degree.
    LineReader ahead = lines;
    while (const std::optional<Line> next = ahead.next()) {
        if (!isBlankLine(*next))
            return false;
    }
    // Moves the caller's reader to the end, so that lastLine() names the file's last line in the
    // refusal.
    lines = ahead;
    return true;
}

Failure notUtf8(const Line &line)
{
    return refusal(line.number,
                   ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "the line is not UTF-8 text")));
}

} // namespace

Result<ScalaScale> readScalaText(const QByteArray &bytes)
{
    QByteArrayView text(bytes);
    // Editors on Windows start a UTF-8 file with a byte order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    LineReader lines(text);

    ScalaScale scale;
    const std::optional<Line> description = lines.next();
    if (!description)
        return refusal(
            ShownText("qv::ScalaScale",
                      QT_TRANSLATE_NOOP("qv::ScalaScale", "The file holds no scale: it is empty or only comments.")));
    // The encoding is checked line by line on what the reader returns, so a comment in another
    // encoding does not refuse the file.
    if (!isUtf8(description->text))
        return notUtf8(*description);
    // The description may be blank: an empty first line is taken as one and not skipped.
    scale.description = QString::fromUtf8(description->text).trimmed();

    const std::optional<Line> countLine = lines.next();
    // There is no line to name here, so the refusal names the last one read, be it a comment.
    if (!countLine)
        return refusal(lines.lastLine(),
                       ShownText("qv::ScalaScale",
                                 QT_TRANSLATE_NOOP("qv::ScalaScale", "the file ends before the number of degrees")));
    if (!isUtf8(countLine->text))
        return notUtf8(*countLine);
    const Result<qint64> count = readCount(*countLine);
    if (!count)
        return count.failure();

    // Nothing is reserved from the count, so a huge one in a short file ends at the first missing
    // line. The 64-bit counter can step past the largest count an int holds.
    for (qint64 degree = 1; degree <= *count; ++degree) {
        const std::optional<Line> line = lines.next();
        if (!line || restIsBlank(*line, lines))
            return refusal(lines.lastLine(),
                           ShownText("qv::ScalaScale",
                                     QT_TRANSLATE_NOOP("qv::ScalaScale",
                                                       "the file ends after %1 of the %2 degrees that line %3 counts"))
                               .arg(degree - 1)
                               .arg(*count)
                               .arg(countLine->number));
        if (!isUtf8(line->text))
            return notUtf8(*line);
        const Result<Pitch> pitch = readPitch(*line, int(degree));
        if (!pitch)
            return pitch.failure();
        // The last degree is checked as the period and not stored: a count of 12 yields 11
        // degrees, a count of 1 none.
        if (degree == *count) {
            // A ratio must be the octave exactly, while cents may be off by the tolerance:
            // 1200.005 passes, 1199.9 does not. "1200" without a point is a ratio and is refused.
            const bool isOctave =
                pitch->isRatio ? pitch->isExactOctave : std::abs(pitch->cents - 1200) <= kOctaveTolerance;
            if (!isOctave)
                return refusal(
                    line->number,
                    ShownText("qv::ScalaScale",
                              QT_TRANSLATE_NOOP("qv::ScalaScale",
                                                "the period, the last degree, is %1 (%2 cents), not an octave; twelve "
                                                "keys hold one octave, so it must be 2/1 or 1200.0"))
                        .arg(pitch->written)
                        .arg(QString::number(pitch->cents, 'f', 1)));
        } else {
            scale.degrees.append(ScalaDegree{line->number, pitch->written, pitch->cents});
        }
    }

    // Blank lines may end a file; anything else there is a degree too many.
    while (const std::optional<Line> line = lines.next()) {
        if (!isBlankLine(*line))
            return refusal(line->number, ShownText("qv::ScalaScale",
                                                   QT_TRANSLATE_NOOP("qv::ScalaScale",
                                                                     "more degrees than the %1 that line %2 counts"))
                                             .arg(*count)
                                             .arg(countLine->number));
    }
    return scale;
}

Result<ScalaScale> readScalaFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal(ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "Cannot read %1: %2"))
                           .arg(path)
                           .arg(ShownText::verbatim(file.errorString())));
    // The one byte beyond the limit tells a file of exactly the limit, which is accepted, from a
    // larger one.
    const QByteArray bytes = readUpTo(file, kScalaFileLimit + 1);
    // A failed read can also return fewer bytes, which would look like a file that ends early, so
    // the error is checked before the text is parsed.
    if (file.error() != QFileDevice::NoError)
        return refusal(ShownText("qv::ScalaScale", QT_TRANSLATE_NOOP("qv::ScalaScale", "Cannot read %1: %2"))
                           .arg(path)
                           .arg(ShownText::verbatim(file.errorString())));
    if (bytes.size() > kScalaFileLimit)
        return refusal(ShownText("qv::ScalaScale",
                                 QT_TRANSLATE_NOOP("qv::ScalaScale", "%1 is larger than 1 MB, which no scale file is."))
                           .arg(path));
    return readScalaText(bytes);
}

} // namespace qv
