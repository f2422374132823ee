// The call frame: turns a pure function over values into an exported entry point.
//
//   int32_t second_of(const Tm& t) { return t.tm_sec; }
//   VEXAL_FUNCTION1(second, date::second_of)
//
// The signature of the pure function says everything the frame needs:
//  - a parameter of a plain type (int32_t, double, std::string_view, const char*, Timestamp, Tm,
//    SqlDate, ...) means SQL NULL in gives SQL NULL out, without calling the function;
//  - a std::optional<T> parameter receives SQL NULL as std::nullopt;
//  - the result type picks the shape: a value goes into a fresh 32768-byte result buffer,
//    std::optional<T> gives SQL NULL for std::nullopt, std::string_view is copied into the buffer;
//  - a leading `Writer&` parameter means the text is written straight into the result buffer,
//    which is allocated before the function runs;
//  - a trailing BlobOut parameter is the output blob: the entry point hands that record back.
// The buffer is allocated after every NULL decision; if the allocator fails the result is SQL
// NULL. Nothing thrown leaves an entry point. Every entry point is declared in entries.h, which is
// generated from the catalog: a definition whose C types differ from its SQL declaration fails
// to compile.
//
// VEXAL_BY_VALUEn exports a function whose result goes back by value (never SQL NULL: a null
// pointer that reaches it anyway yields a zero value).
#pragma once

#include "frame/codec.h"
#include "frame/entries.h"
#include "frame/types.h"
#include "frame/writer.h"

#include <ib_util.h>

#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace vexal {

// A BLOB argument: the server's callback record. SQL NULL is a record with a null handle.
struct BlobIn {
    BLOBCALLBACK rec;
};
// The output blob, always the last argument of a function that returns a blob.
struct BlobOut {
    BLOBCALLBACK rec;
};

namespace frame {

template <class T>
T* allocate() noexcept {
    return static_cast<T*>(ib_util_malloc(kResultSize));
}

// ---- arguments: pointer type, NULL test, value ----------------------------------------------

template <class T>
struct Arg;

template <class T>
using Plain = std::remove_cvref_t<T>;
template <class T>
using ArgPtr = typename Arg<Plain<T>>::ptr;

template <class T, class Ptr>
struct ByPointer {
    using ptr = const Ptr*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static T get(ptr p) noexcept { return static_cast<T>(*p); }
};

template <>
struct Arg<int32_t> : ByPointer<int32_t, ISC_LONG> {};
template <>
struct Arg<double> : ByPointer<double, double> {};
template <>
struct Arg<Timestamp> : ByPointer<Timestamp, ISC_TIMESTAMP> {};

template <>
struct Arg<SqlDate> {
    using ptr = const ISC_DATE*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static SqlDate get(ptr p) noexcept { return {*p}; }
};
template <>
struct Arg<SqlTime> {
    using ptr = const ISC_TIME*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static SqlTime get(ptr p) noexcept { return {*p}; }
};
// A TIMESTAMP argument decoded to calendar fields.
template <>
struct Arg<Tm> {
    using ptr = const ISC_TIMESTAMP*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static Tm get(ptr p) noexcept { return codec::decode(*p); }
};
template <>
struct Arg<std::string_view> {
    using ptr = const char*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static std::string_view get(ptr p) noexcept { return std::string_view(p); }
};
template <>
struct Arg<const char*> {
    using ptr = const char*;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static const char* get(ptr p) noexcept { return p; }
};
template <>
struct Arg<BlobIn> {
    using ptr = BLOBCALLBACK;
    static bool null(ptr p) noexcept { return p == nullptr || p->blob_handle == nullptr; }
    static BlobIn get(ptr p) noexcept { return {p}; }
};
template <>
struct Arg<BlobOut> {
    using ptr = BLOBCALLBACK;
    static bool null(ptr p) noexcept { return p == nullptr; }
    static BlobOut get(ptr p) noexcept { return {p}; }
};
template <class T>
struct Arg<std::optional<T>> {
    using ptr = typename Arg<T>::ptr;
    static bool null(ptr) noexcept { return false; }
    static std::optional<T> get(ptr p) noexcept {
        if (Arg<T>::null(p)) return std::nullopt;
        return Arg<T>::get(p);
    }
};

// ---- results: where the value goes ----------------------------------------------------------

template <class R>
struct Ret;

template <class R, class Slot>
struct InBuffer {
    using type = Slot*;
    static type put(const R& v) noexcept {
        Slot* b = allocate<Slot>();
        if (b != nullptr) *b = static_cast<Slot>(v);
        return b;
    }
};

template <>
struct Ret<int32_t> : InBuffer<int32_t, ISC_LONG> {};
template <>
struct Ret<double> : InBuffer<double, double> {};
template <>
struct Ret<Timestamp> : InBuffer<Timestamp, ISC_TIMESTAMP> {};
template <>
struct Ret<SqlDate> {
    using type = ISC_DATE*;
    static type put(SqlDate v) noexcept {
        ISC_DATE* b = allocate<ISC_DATE>();
        if (b != nullptr) *b = v.day;
        return b;
    }
};
template <>
struct Ret<SqlTime> {
    using type = ISC_TIME*;
    static type put(SqlTime v) noexcept {
        ISC_TIME* b = allocate<ISC_TIME>();
        if (b != nullptr) *b = v.ticks;
        return b;
    }
};
template <>
struct Ret<Small> {
    using type = short*;
    static type put(Small v) noexcept {
        short* b = allocate<short>();
        if (b != nullptr) *b = v.value;
        return b;
    }
};
template <>
struct Ret<std::string_view> {
    using type = char*;
    static type put(std::string_view v) noexcept {
        char* b = allocate<char>();
        if (b == nullptr) return nullptr;
        std::size_t n = v.size() < kMaxText ? v.size() : kMaxText;
        if (n != 0) std::memcpy(b, v.data(), n);  // an empty view may hold no pointer at all
        b[n] = '\0';
        return b;
    }
};
template <class R>
struct Ret<std::optional<R>> {
    using type = typename Ret<R>::type;
    static type put(const std::optional<R>& v) noexcept {
        if (!v) return nullptr;
        return Ret<R>::put(*v);
    }
};

// ---- the entry point ------------------------------------------------------------------------

// The SQL parameters of a pure function: all of them, less a leading Writer&.
template <class T>
struct Traits;
template <class R, class... P>
struct Traits<R (*)(P...)> {
    using result = R;
    using params = std::tuple<Plain<P>...>;
    static constexpr bool writer = false;
};
template <class R, class... P>
struct Traits<R (*)(P...) noexcept> : Traits<R (*)(P...)> {};
template <class... P>
struct Traits<void (*)(Writer&, P...)> {
    using result = void;
    using params = std::tuple<Plain<P>...>;
    static constexpr bool writer = true;
};
template <class... P>
struct Traits<void (*)(Writer&, P...) noexcept> : Traits<void (*)(Writer&, P...)> {};

template <auto F>
using TraitsOf = Traits<decltype(F)>;
template <auto F>
inline constexpr std::size_t arity = std::tuple_size_v<typename TraitsOf<F>::params>;
template <auto F, std::size_t I>
using ArgOf = Arg<std::tuple_element_t<I, typename TraitsOf<F>::params>>;
template <auto F, std::size_t I>
using ParamPtr = typename ArgOf<F, I>::ptr;

template <auto F>
constexpr bool returns_blob() {
    if constexpr (arity<F> == 0) return false;
    else return std::is_same_v<std::tuple_element_t<arity<F> - 1, typename TraitsOf<F>::params>, BlobOut>;
}

template <auto F>
constexpr auto result_type() {
    using T = TraitsOf<F>;
    if constexpr (T::writer) return static_cast<char*>(nullptr);
    else if constexpr (returns_blob<F>()) return static_cast<BLOBCALLBACK>(nullptr);
    else return static_cast<typename Ret<typename T::result>::type>(nullptr);
}
template <auto F>
using Result = decltype(result_type<F>());

template <auto F>
struct Entry {
    template <class... A>
    static Result<F> call(A... a) noexcept {
        static_assert(sizeof...(A) == arity<F>, "entry point arity differs from the function's");
        return invoke(std::index_sequence_for<A...>{}, a...);
    }

private:
    template <std::size_t... I, class... A>
    static Result<F> invoke(std::index_sequence<I...>, A... a) noexcept {
        using T = TraitsOf<F>;
        try {
            if ((ArgOf<F, I>::null(a) || ... || false)) return nullptr;
            if constexpr (T::writer) {
                char* b = allocate<char>();
                if (b == nullptr) return nullptr;
                Writer w(b);
                F(w, ArgOf<F, I>::get(a)...);
                w.finish();
                return b;
            } else if constexpr (returns_blob<F>()) {
                BLOBCALLBACK out = std::get<sizeof...(A) - 1>(std::tuple<A...>{a...});
                if constexpr (std::is_same_v<typename T::result, bool>) {
                    return F(ArgOf<F, I>::get(a)...) ? out : nullptr;
                } else {
                    F(ArgOf<F, I>::get(a)...);
                    return out;
                }
            } else {
                return Ret<typename T::result>::put(F(ArgOf<F, I>::get(a)...));
            }
        } catch (...) {
            return nullptr;
        }
    }
};

// Results by value: no buffer, never SQL NULL.
template <auto F>
struct ByValue {
    using R = typename TraitsOf<F>::result;

    template <class... A>
    static R call(A... a) noexcept {
        static_assert(sizeof...(A) == arity<F>, "entry point arity differs from the function's");
        return invoke(std::index_sequence_for<A...>{}, a...);
    }

private:
    template <std::size_t... I, class... A>
    static R invoke(std::index_sequence<I...>, A... a) noexcept {
        try {
            if ((ArgOf<F, I>::null(a) || ... || false)) return R{};
            return F(ArgOf<F, I>::get(a)...);
        } catch (...) {
            return R{};
        }
    }
};

}  // namespace frame
}  // namespace vexal

#define VEXAL_EXPORT extern "C" __attribute__((visibility("default"), used))

#define VEXAL_P_(F, I) ::vexal::frame::ParamPtr<F, I> a##I
#define VEXAL_DEF_(name, F, Call, Ret, params, args) \
    VEXAL_EXPORT Ret name params { return ::vexal::frame::Call<F>::call args; }

#define VEXAL_FUNCTION0(name, F) VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>, (), ())
#define VEXAL_FUNCTION1(name, F) \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>, (VEXAL_P_(F, 0)), (a0))
#define VEXAL_FUNCTION2(name, F) \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>, (VEXAL_P_(F, 0), VEXAL_P_(F, 1)), (a0, a1))
#define VEXAL_FUNCTION3(name, F)                                                                  \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>,                                         \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2)), (a0, a1, a2))
#define VEXAL_FUNCTION4(name, F)                                                                  \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>,                                         \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2), VEXAL_P_(F, 3)), (a0, a1, a2, a3))
#define VEXAL_FUNCTION5(name, F)                                                                  \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>,                                         \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2), VEXAL_P_(F, 3), VEXAL_P_(F, 4)),  \
               (a0, a1, a2, a3, a4))
#define VEXAL_FUNCTION6(name, F)                                                                  \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>,                                         \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2), VEXAL_P_(F, 3), VEXAL_P_(F, 4),   \
                VEXAL_P_(F, 5)),                                                                  \
               (a0, a1, a2, a3, a4, a5))
#define VEXAL_FUNCTION7(name, F)                                                                  \
    VEXAL_DEF_(name, F, Entry, ::vexal::frame::Result<F>,                                         \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2), VEXAL_P_(F, 3), VEXAL_P_(F, 4),   \
                VEXAL_P_(F, 5), VEXAL_P_(F, 6)),                                                  \
               (a0, a1, a2, a3, a4, a5, a6))

#define VEXAL_BY_VALUE0(name, F) \
    VEXAL_DEF_(name, F, ByValue, ::vexal::frame::TraitsOf<F>::result, (), ())
#define VEXAL_BY_VALUE1(name, F) \
    VEXAL_DEF_(name, F, ByValue, ::vexal::frame::TraitsOf<F>::result, (VEXAL_P_(F, 0)), (a0))
#define VEXAL_BY_VALUE2(name, F)                                                   \
    VEXAL_DEF_(name, F, ByValue, ::vexal::frame::TraitsOf<F>::result,              \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1)), (a0, a1))
#define VEXAL_BY_VALUE3(name, F)                                                   \
    VEXAL_DEF_(name, F, ByValue, ::vexal::frame::TraitsOf<F>::result,              \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2)), (a0, a1, a2))
