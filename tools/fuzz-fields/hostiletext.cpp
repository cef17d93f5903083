/*
 * Produces random texts for input fields from one shared std::mt19937_64 generator: two small
 * helpers draw whole and real numbers, junk and anyMagnitude build particular hostile shapes, and
 * the three public functions each pick a category and then a text within it. Every call uses up
 * generator output. Within one build, the same seed and the same order of calls therefore give the
 * same texts.
 */
#include "hostiletext.h"

#include <QStringList>

#include <cmath>

namespace fuzz {

namespace {

// Both ends are included, so uniform(rng, 0, 1) returns 0 or 1 with equal chance; the callers use
// it as a coin toss.
int uniform(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// The upper end is excluded, as with the standard distribution: real(rng, 0, 40) never returns 40
// itself.
double real(Rng& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

template <typename T, std::size_t N>
const T& oneOf(Rng& rng, const T (&list)[N])
{
    // The index runs from 0 to N-1, where N is taken from the array type. Adding an entry to a
    // list therefore needs no other change.
    return list[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(N) - 1))];
}

// Printable ASCII without i, I, n, N: junk that cannot spell inf or nan.
QString junk(Rng& rng, int length)
{
    // Each character is drawn with equal chance from this one string. Digits, signs and
    // punctuation therefore come up as often as letters.
    static const QString alphabet = QStringLiteral(
        "0123456789.,+-eE dxX()[]#$%&*/\\:;'\"?!@^_~`|<>=abcfghjklmopqrstuvwyzABCDFGHJKLMOPQRSTUVWYZ");
    QString s;
    s.reserve(length);
    for (int k = 0; k < length; ++k)
        s += alphabet.at(uniform(rng, 0, static_cast<int>(alphabet.size()) - 1));
    return s;
}

// A double of any magnitude from the subnormals to the largest, either sign.
QString anyMagnitude(Rng& rng)
{
    // The floor turns the exponent into a whole power from -324 to 308, and the mantissa from 1 to
    // 10 scales it. At 308 a mantissa above about 1.8 overflows to infinity. At -324 the power
    // itself rounds to zero. The check below replaces both with 1e308.
    const double exponent = real(rng, -324, 308.25);
    const double value = (uniform(rng, 0, 1) ? -1 : 1) * real(rng, 1, 10) * std::pow(10.0, std::floor(exponent));
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("1e308");
    // Between 1 and 17 significant digits: 17 writes back every double exactly, while 1 gives
    // short texts such as "3e+12".
    return QString::number(value, 'g', uniform(rng, 1, 17));
}

}  // namespace

// The ten kinds are equally likely. Kinds 0 to 2 (30%) give a whole number from 0 to 12. Kinds 3
// to 7 (50%) give a real from 0 up to 40 with 0 to 3 decimals. Kinds 8 and 9 (20%) give one of the
// listed thresholds.
QString plausibleText(Rng& rng)
{
    static const char* const thresholds[] = {"0", "1", "2", "3", "4", "0.5", "10", "100", "999", "1000", "1001"};
    const int kind = uniform(rng, 0, 9);
    if (kind < 3)
        return QString::number(uniform(rng, 0, 12));
    if (kind < 8)
        return QString::number(real(rng, 0, 40), 'f', uniform(rng, 0, 3));
    return QString::fromLatin1(oneOf(rng, thresholds));
}

QString engineeringText(Rng& rng, double low, double high, int decimals)
{
    const double v = real(rng, low, high);
    QString text = QString::number(v, 'f', decimals);
    // The trimming runs only half the time and only when decimals is above 0. This keeps a
    // whole-number text such as "100" from losing its zeros. Example: 12.5 with 3 decimals prints
    // "12.500", which trims to "12.5"; 3.0 with 2 decimals goes from "3.00" to "3." to "3".
    if (decimals > 0 && uniform(rng, 0, 1)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

QString hostileText(Rng& rng)
{
    static const char* const signs[] = {"-", "+", "-0", "+0", "-.", "--1", "+-2", "-0.0", "- 5", "-e5"};
    static const char* const extremes[] = {
        "1e308", "-1e308", "1.7976931348623157e308", "1e309", "-1e309", "1e-320", "4.9e-324", "-1e-320",
        "2.2250738585072014e-308", "1e-308", "9007199254740993", "2147483648", "-2147483649", "1e15", "1e16",
        "1e100", "-1e100", "1e154", "1e155", "1e-154", "1e-160"};
    static const char* const lenient[] = {" 3 4",  "1 .5e 1", "1,5", "1.2.3", "12.5m", "e5", "1e",
                                          ".",     "0x1A",    "1_000", "3.",  "  42", "1e-999", "1e999"};
    static const char16_t* const chinese[] = {u"梁号", u"十二", u"１２", u"１．５", u"截面 3", u"3米",
                                              u"１e5", u"　7",  u"—2", u"０", u"二点五", u"５０号"};
    static const double around[] = {0, 1, 2, 3, 4, 10, 100, 1000, 0.5, 5.3, 4.7, 4.5};
    static const double nudges[] = {1e-15, 1e-12, 1e-9, 1e-6, 0.001, 0.5, 1};

    // The twelve categories are equally likely; the category is drawn before any draw inside it.
    switch (uniform(rng, 0, 11)) {
    case 0:
        // Either an empty text or 1 to 8 spaces, to test blank handling.
        return uniform(rng, 0, 1) ? QString() : QString(uniform(rng, 1, 8), u' ');
    case 1:
        return junk(rng, uniform(rng, 1, 20));
    case 2:
        return QString::fromLatin1(oneOf(rng, signs));
    case 3:
        return QString::fromLatin1(oneOf(rng, extremes));
    case 4:
        return QString::fromLatin1(oneOf(rng, lenient));
    case 5: {
        const double t = oneOf(rng, around);
        const double d = oneOf(rng, nudges) * (uniform(rng, 0, 1) ? 1 : -1);
        // This lands just beside a threshold, for example 4 minus 1e-12. Writing 17 significant
        // digits keeps such a small nudge from being rounded away in the text.
        return QString::number(t + d, 'g', 17);
    }
    case 6:
        return anyMagnitude(rng);
    case 7:  // long: a number of hundreds of digits, or thousands of junk characters
        switch (uniform(rng, 0, 2)) {
        // 300 to 5000 nines: a whole number from about 1e300, still a finite double, to far beyond
        // the largest one.
        case 0: return QString(uniform(rng, 300, 5000), u'9');
        // A fraction with 300 to 5000 zeros before its final 1, from about 1e-301 down to far
        // below the smallest subnormal.
        case 1: return QStringLiteral("0.") + QString(uniform(rng, 300, 5000), u'0') + u'1';
        default: return junk(rng, uniform(rng, 1000, 20000));
        }
    case 8:
        return QString::fromUtf16(oneOf(rng, chinese));
    case 9: {  // control characters mixed into a number
        static const char16_t controls[] = {u'\t', u'\r', u'\n', 0x01, 0x7f, 0x1b, 0x0b, 0x0c, 0x85, 0x2028};
        QString s = QString::number(real(rng, -100, 100), 'f', 2);
        // The position runs from 0 to the text's length, so the control character may lead, split
        // or trail the number.
        s.insert(uniform(rng, 0, static_cast<int>(s.size())), QChar(oneOf(rng, controls)));
        return s;
    }
    case 10:
        // Always a negative value, or minus zero, from above -50.
        return QString::number(-real(rng, 0, 50), 'f', uniform(rng, 0, 3));
    default:
        // Up to two billion: within int range, but far above any plausible length.
        return QString::number(uniform(rng, 0, 2000000000));
    }
}

}  // namespace fuzz
