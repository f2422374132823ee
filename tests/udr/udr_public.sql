-- as user: ALICE
SET LIST ON;
-- A user who is not SYSDBA calls the routines of every family: create_udr.sql grants EXECUTE to
-- PUBLIC.
SELECT CURRENT_USER AS who, addday(TIMESTAMP '2020-02-28 00:00:00', 1) AS dates, f_bin_xor(6, 3) AS numbers,
       padleft('ab', '*', 4) AS strings, blobsize(strblob('abc')) AS blobs,
       uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS uuids, roman2arabic('XIV') AS conversions
  FROM rdb$database;
