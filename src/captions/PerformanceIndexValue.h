#pragma once
// The dynamically typed value the host kernels compute with: empty (counts
// as 0), a 16-bit integer, a single or a double. Every statement of a kernel
// goes through this generic arithmetic, which is what the host rates measure.
// Integer results that leave the 16-bit range become doubles.
#include <cmath>
#include <cstdint>

namespace tw {

class GenericValue {
public:
    enum class Type : std::uint8_t { Empty, Int16, Single, Double };

    GenericValue() = default;
    GenericValue(std::int16_t v) : type_(Type::Int16), i_(v) {}
    GenericValue(float v) : type_(Type::Single), f_(v) {}
    GenericValue(double v) : type_(Type::Double), d_(v) {}

    Type type() const { return type_; }
    double toDouble() const {
        switch (type_) {
            case Type::Int16: return i_;
            case Type::Single: return f_;
            case Type::Double: return d_;
            case Type::Empty: break;
        }
        return 0.0;
    }

    friend GenericValue operator+(const GenericValue& a, const GenericValue& b) {
        if (a.integral() && b.integral()) return fromInt(std::int32_t{a.i_} + b.i_);
        return floating(a, b, a.toDouble() + b.toDouble());
    }
    friend GenericValue operator-(const GenericValue& a, const GenericValue& b) {
        if (a.integral() && b.integral()) return fromInt(std::int32_t{a.i_} - b.i_);
        return floating(a, b, a.toDouble() - b.toDouble());
    }
    friend GenericValue operator*(const GenericValue& a, const GenericValue& b) {
        if (a.integral() && b.integral()) return fromInt(std::int32_t{a.i_} * b.i_);
        return floating(a, b, a.toDouble() * b.toDouble());
    }
    // Division is always floating; a single stays single unless a double takes part.
    friend GenericValue operator/(const GenericValue& a, const GenericValue& b) {
        const double q = a.toDouble() / b.toDouble();
        if ((a.type_ == Type::Single || b.type_ == Type::Single) && a.type_ != Type::Double &&
            b.type_ != Type::Double)
            return GenericValue(static_cast<float>(q));
        return GenericValue(q);
    }
    // Integer division: both sides rounded to whole numbers (halves to even),
    // the quotient truncated. A zero divisor gives 0.
    GenericValue integerDivide(const GenericValue& divisor) const {
        const double a = std::nearbyint(toDouble());
        const double b = std::nearbyint(divisor.toDouble());
        if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) return GenericValue(std::int16_t{0});
        const double q = std::trunc(a / b);
        if (q >= -32768.0 && q <= 32767.0) return GenericValue(static_cast<std::int16_t>(q));
        return GenericValue(q);
    }

    friend bool operator<=(const GenericValue& a, const GenericValue& b) {
        if (a.integral() && b.integral()) return a.i_ <= b.i_;
        return a.toDouble() <= b.toDouble();
    }

private:
    bool integral() const { return type_ == Type::Int16 || type_ == Type::Empty; }
    static GenericValue fromInt(std::int32_t v) {
        if (v >= -32768 && v <= 32767) return GenericValue(static_cast<std::int16_t>(v));
        return GenericValue(static_cast<double>(v));
    }
    static GenericValue floating(const GenericValue& a, const GenericValue& b, double r) {
        if (a.type_ == Type::Double || b.type_ == Type::Double) return GenericValue(r);
        return GenericValue(static_cast<float>(r));
    }

    Type type_ = Type::Empty;
    union {
        std::int16_t i_ = 0;
        float f_;
        double d_;
    };
};

}  // namespace tw
