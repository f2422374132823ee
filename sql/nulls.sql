-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Every function with NULL arguments, and whether the reference says the result is NULL.
SET LIST ON;
-- expect: is NULL
SELECT IIF(vx_second(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_minute(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_hour(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(dayofmonth(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_month(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(quarter(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_year(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(dayofyear(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_yearday(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(dayofweek(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_weekday(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_dow(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(isleapyear(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_isleapyear(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(daysofmonth(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(lastday(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_week(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(weekofyear(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(yearofyear(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(woy(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(dtime(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_millisecond(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageindays(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageindaysnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageindaysthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageindaysthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(daysbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinweeks(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinweeksnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinweeksthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinweeksthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(weeksbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinmonths(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinmonthsnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinmonthsthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinmonthsthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(monthsbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinyears(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinyearsnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinyearsthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinyearsthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(yearsbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinhours(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinhoursnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinhoursthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinhoursthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(hoursbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinminutes(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinminutesnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinminutesthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinminutesthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(minutesbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinseconds(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinsecondsnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinsecondsthreshold(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ageinsecondsthresholdnull(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(secondsbetween(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(zeitdifferenz(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(equaldate(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(equaldatetime(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(mindate(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(maxdate(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encodedate(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encodedatenull(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encodetime(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encodetimenull(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encodetimestamp(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_encodedate(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_encodedatetime(NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(firstdaymonth(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(lastdaymonth(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(osterdatum(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(striptime(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stripdate(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(datetodouble(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(timetodouble(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(doubletodate(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(doubletotime(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addsecond(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addminute(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addhour(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addday(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addweek(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addmonth(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addyear(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(incdate(NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(incdatetime(NULL, NULL, NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(seconds2period(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(period2seconds(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(addperiod(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(subperiod(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cmonthlonglang(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cmonthshortlang(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cmonthlong(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cmonthshort(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cdowlonglang(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cdowshortlang(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cdowlong(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cdowshort(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gformatd(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(datetostr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strtotime(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_round(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_truncate(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(zahlrunden(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(roundtoeven(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(softround(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(roundfloat(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_frac(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(fixedpoint(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(fixedpointlang(NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(converttodollar(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(numinwords(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(r_z(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(r_dividezero(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_and(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_or(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_xor(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_not(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_shl(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_bin_shr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_setbit(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_getbit(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_sign(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(integerabs(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(doubleabs(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(minnum(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(maxnum(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(equalinteger(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(equalfloat(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(prozente(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(fact(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(evenodd(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(isdivisibleby(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(modulo(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_div(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_exp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_power(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_sqrt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_ln(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_log10(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_log(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_floor(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f_ceiling(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sinhyp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(coshyp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(tanhyp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cothyp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arsinh(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arcosh(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(artanh(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arcoth(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sin_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cos_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(tan_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cot_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arcsin_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arccos_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arctan_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arccot_rad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arctan2_rad(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sin_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cos_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(tan_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cot_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arcsin_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arccos_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arctan_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arccot_deg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(doublerandom(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(getrandom(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(intrandom(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_upper(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_lower(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(propercase(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(keyup(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(collatebr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(padleft(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_padleft(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(padright(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_padright(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(padcenter(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ltrim(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(rtrim(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(lrtrim(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_left(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_right(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(mid(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(mid1(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strcopy(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strrm(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_reverse(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stringlength(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(substr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(substrnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strsub(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strsubnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strpos(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stringcount(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_stringcount(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(equalstring(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_strcmp(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stringlistitem(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(wordcount(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_wordcount(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(wordnum(NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(findword(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(findnthword(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(findwordindex(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(findwordindexnull(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(linewrap(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_replace(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(replacestring(NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(convertsymbols(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stripstring(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(stripstringhold(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(digits(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(telefonnr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(excelstring(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(euroval(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(dollarval(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(soundex(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gsoundex(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_c(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_character(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ord(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(successor(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(predecessor(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(strofchar(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(vx_space(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(aif(NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobsegmentcount(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobmaxsegmentlength(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobsize(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(blobcat(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(blobcatstr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(strblob(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobaspchar(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobwordcount(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(bloblinecount(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobsubstr(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobcompare(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobline(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobmid(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(r_blobmid(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobleft(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(blobright(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(blobreplacestring(NULL, NULL, NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(excelblob(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(encryptmd5(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(compressuuid(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(expanduuidcompr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(check_uuid(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: a value
SELECT IIF(check_uuidcompr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uuidversion(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uuid1macmac(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uuid1maccomprmac(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uuid1timestamp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uuid1comprtimestamp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(radtodeg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(degtorad(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(f2c(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(c2f(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(m2in(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(in2m(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(converttobase(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(convertfrombase(NULL, NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(convertto33(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(convertfrom33(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(hextoint(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(inttohex(NULL, NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(arabic2roman(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(roman2arabic(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(kw2bhp(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(bhp2kw(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(kw2ps(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ps2kw(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(j2cal(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cal2j(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(pa2torr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(torr2pa(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(pa2psi(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(psi2pa(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(pa2bar(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(bar2pa(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(torr2bar(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(bar2torr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(g2t(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(t2g(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(kg2lb(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(lb2kg(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(g2oztr(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(oztr2g(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(g2oz(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(oz2g(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(g2ct(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ct2g(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(cbm2rt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(rt2cbm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2usgal(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(usgal2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2gbgal(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gbgal2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2usqt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(usqt2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2gbqt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gbqt2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2uspt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(uspt2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2gbpt(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gbpt2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ml2usfloz(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(usfloz2ml(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ml2gbfloz(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(gbfloz2ml(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(l2bbl(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(bbl2l(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2sqyd(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqyd2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2ac(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ac2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2sqft(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqft2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2morgen(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(morgen2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2ha(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ha2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sqm2ar(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ar2sqm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(mm2p(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(p2mm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(m2fm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(fm2m(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(km2sm(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(sm2km(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(km2mile(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(mile2km(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(m2yd(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(yd2m(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(m2ft(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
-- expect: is NULL
SELECT IIF(ft2m(NULL) IS NULL, 'is NULL', 'a value') AS r FROM rdb$database;
