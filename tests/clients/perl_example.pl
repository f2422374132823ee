#!/usr/bin/perl
# The client example of docs/clients.md: Perl's DBI with DBD::Firebird, the database's own
# character set on the connection, a NULL, a long text and a blob read as text.
use strict;
use warnings;
use utf8;
use DBI;

my $database = shift or die "usage: $0 DATABASE\n";
binmode STDOUT, ':encoding(UTF-8)';

# ib_charset: the connection speaks UTF8, as the database does; ib_enable_utf8 hands Perl strings.
my $dbh = DBI->connect("dbi:Firebird:db=$database;ib_charset=UTF8", 'SYSDBA', '',
                       { RaiseError => 1, PrintError => 0, AutoCommit => 1, ib_enable_utf8 => 1 });

# Latin-1 functions on non-ASCII text: the server converts UTF-8 to Latin-1 and back. A bare
# parameter of a text argument is described to the client as a CHAR of the declared length, which
# the driver fills with blanks: cast each one to VARCHAR.
my ($padded, $upper, $length) = $dbh->selectrow_array(
    "SELECT padleft(CAST(? AS VARCHAR(100)), '*', 8), vx_upper(CAST(? AS VARCHAR(100))),
            stringlength(CAST(? AS VARCHAR(100))) FROM rdb\$database",
    undef, 'Größe', 'größe', 'Größe');
print "padleft: $padded\nvx_upper: $upper\nstringlength: $length\n";
my ($padded_param) = $dbh->selectrow_array("SELECT stringlength(?) FROM rdb\$database", undef, 'Größe');
print "stringlength of a bare parameter: $padded_param\n";

# SQL NULL in, SQL NULL out: undef in Perl.
my ($null) = $dbh->selectrow_array('SELECT vx_upper(CAST(NULL AS VARCHAR(10))) FROM rdb$database');
print 'NULL gives: ', (defined $null ? "'$null'" : 'undef'), "\n";

# A text result holds at most 32767 bytes: a longer one is cut there.
my ($cut) = $dbh->selectrow_array("SELECT stringlength(padright('', 'x', 40000)) FROM rdb\$database");
print "a 40000-character padding gives: $cut\n";

# Blob results are BLOB SUB_TYPE 0: cast them to text to read them as such.
my ($blob) = $dbh->selectrow_array(
    "SELECT CAST(blobcatstr(strblob('ab'), 'cd') AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8) FROM rdb\$database");
$blob =~ s/\r\n/\\r\\n/g;
print "blob as text: $blob\n";

# An error of the server reaches the client as a DBI error, the statement's text beside it.
eval { $dbh->selectrow_array("SELECT vx_upper(?) FROM rdb\$database", undef, "\x{20AC} 5") };
my $error = $@ =~ /arithmetic exception|malformed|transliteration|Cannot transliterate/i ? 'a transliteration error'
                                                                                           : "unexpected: $@";
print "a euro sign into a Latin-1 function: $error\n";
$dbh->disconnect;
