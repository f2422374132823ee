#!/usr/bin/env bash
# The library answers as in the C locale whatever locale the server runs in: no source under
# src/ calls the C library's locale-dependent classification, case mapping or number reading
# (frame/ascii.h and frame/c_locale.h stand in for them), printf runs only where the frame puts
# it in the C locale (frame/writer.cpp, frame/fixed.cpp), and strftime is datetostr's alone.
# (The catalog rows are the generator's, which runs in the C locale.)
#   tests/check_locale_free.sh <source tree>
set -u
cd "$1/src" || exit 2
calls='\b(is(alnum|alpha|blank|cntrl|digit|graph|lower|print|punct|space|upper|xdigit)|to(upper|lower)|strto(d|f|ld|l|ll|ul|ull)|ato(f|i|l|ll)|s?scanf|strcoll|strxfrm|localeconv|setlocale)\('
found=$(grep -rnE --include='*.cpp' --include='*.h' "$calls" . | grep -vE '^\./frame/(ascii|c_locale)\.h:' |
        grep -vE '\b(ascii::is|std::is(finite|inf|nan)\(|c_strto)' || true)
printf_=$(grep -rnE --include='*.cpp' --include='*.h' '\bv?s?n?printf\(' . |
          grep -vE '^\./frame/(writer|fixed)\.cpp:|^[^:]*/catalog[^/:]*\.cpp:' || true)
strftime_=$(grep -rnE --include='*.cpp' --include='*.h' '\bstrftime\(' . | grep -v '^\./date/names\.cpp:' || true)
if [ -n "$found$printf_$strftime_" ]; then
    echo "locale-dependent calls under src/ (use frame/ascii.h, frame/c_locale.h or Writer::format):"
    printf '%s\n' "$found" "$printf_" "$strftime_" | sed '/^$/d'
    exit 1
fi
