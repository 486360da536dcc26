-- Rigid mats: the list of mats, the general row shared by all of them and the five child tables
-- keyed by the mat's Nombre and the row's place Numero (1..n).
CREATE TABLE LosaDatos (
  Nombre     VARCHAR(10) COLLATE NOCASE,
  Titulo     VARCHAR(70),
  H          DOUBLE DEFAULT 0,
  OpcionViga SMALLINT DEFAULT 0,   -- boolean, -1 true
  FS         DOUBLE DEFAULT 1.55,
  PPL        SMALLINT DEFAULT -1   -- boolean, -1 true
);

CREATE TABLE LosaG (
  Qadm DOUBLE DEFAULT 0,
  FC   INTEGER DEFAULT 0,
  D8   DOUBLE DEFAULT 0
);

CREATE TABLE LosaVerticesP (Nombre VARCHAR(10) COLLATE NOCASE, Numero INTEGER DEFAULT 0,
                            x DOUBLE DEFAULT 0, Y DOUBLE DEFAULT 0);
CREATE TABLE LosaVAN (Nombre VARCHAR(10) COLLATE NOCASE, Numero INTEGER DEFAULT 0, Vertices INTEGER DEFAULT 0);
-- Area is the hole's number, not an area.
CREATE TABLE LosaVerticesN (Nombre VARCHAR(10) COLLATE NOCASE, Area INTEGER DEFAULT 0, Numero INTEGER DEFAULT 0,
                            x DOUBLE DEFAULT 0, Y DOUBLE DEFAULT 0);
CREATE TABLE LosaColumnas (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero INTEGER DEFAULT 0,
  x  DOUBLE DEFAULT 0,
  Y  DOUBLE DEFAULT 0,
  P  DOUBLE DEFAULT 0,
  MX DOUBLE DEFAULT 0,
  MY DOUBLE DEFAULT 0,
  AX DOUBLE DEFAULT 0,
  AY DOUBLE DEFAULT 0
);
CREATE TABLE LosaAdicionales (Nombre VARCHAR(10) COLLATE NOCASE, Numero INTEGER DEFAULT 0,
                              x DOUBLE DEFAULT 0, Y DOUBLE DEFAULT 0);
