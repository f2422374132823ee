-- Functions of vexal's names that are not vexal's, beside ib_udf's and fbudf's own declarations.
-- Another library's stringlength, with other arguments and result than vexal's.
DECLARE EXTERNAL FUNCTION stringlength
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'IB_UDF_abs' MODULE_NAME 'ib_udf';
-- Module vexal and vexal's entry point, but other arguments: its calls would hand vexal's code an
-- INTEGER for a string. No script may ever touch it; nobody calls it here.
DECLARE EXTERNAL FUNCTION soundex
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'soundex' MODULE_NAME 'vexal';
-- The longest module name and entry point there are (nobody calls it).
DECLARE EXTERNAL FUNCTION wordcount
  CSTRING(10) CHARACTER SET NONE
  RETURNS INTEGER BY VALUE
  ENTRY_POINT 'eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee' MODULE_NAME 'mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm';
-- A PSQL function of one of vexal's names.
SET TERM ^;
CREATE FUNCTION quarter (t TIMESTAMP) RETURNS INTEGER AS BEGIN RETURN 42; END^
SET TERM ;^
-- vexal's own declarations: one of an older module, one of an older entry point, one compact.
DECLARE EXTERNAL FUNCTION dtime
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dtime' MODULE_NAME 'vexal_1_0';
DECLARE EXTERNAL FUNCTION encryptmd5
  CSTRING(32767) CHARACTER SET OCTETS NULL
  RETURNS CSTRING(32) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'md5_old' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION padleft
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(255) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padleft' MODULE_NAME 'vexal';
COMMIT;
