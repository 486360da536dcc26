-- Strip footings: rigid strips (footing strips, and strips cut from a rigid mat with the suffix 1)
-- and strips on elastic soil. One list row per strip, its axes, spans and columns keyed by Nombre
-- and Numero, and one row of general design data per kind. The list columns have no default: a
-- strip created but never saved holds Nombre and Titulo alone and reads with the record's reset values.
CREATE TABLE CorridasDatos (
  Nombre     VARCHAR(10) COLLATE NOCASE,
  Titulo     VARCHAR(70),
  NT         SMALLINT,
  OpcionViga SMALLINT,
  BV         DOUBLE,
  HV         DOUBLE,
  B          DOUBLE,
  D          DOUBLE,
  H          DOUBLE,
  OpcionBase SMALLINT,
  FS         DOUBLE
);
CREATE TABLE CorridasDatos1 (
  Nombre     VARCHAR(10) COLLATE NOCASE,
  Titulo     VARCHAR(70),
  NT         SMALLINT,
  OpcionViga SMALLINT,
  BV         DOUBLE,
  HV         DOUBLE,
  B          DOUBLE,
  D          DOUBLE,
  H          DOUBLE,
  OpcionBase SMALLINT,
  FS         DOUBLE,
  Qu1        DOUBLE,
  Qu2        DOUBLE
);
CREATE TABLE CorridasEjes (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  Eje    VARCHAR(20)
);
CREATE TABLE CorridasLT (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  LT     DOUBLE
);
CREATE TABLE CorridasColumna (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Eje    VARCHAR(20),
  Numero SMALLINT,
  Opcion SMALLINT,
  P      DOUBLE,
  M      DOUBLE,
  AX     DOUBLE,
  AY     DOUBLE
);
CREATE INDEX CorridasEjesNombre ON CorridasEjes (Nombre, Numero);
CREATE INDEX CorridasLTNombre ON CorridasLT (Nombre, Numero);
CREATE INDEX CorridasColumnaNombre ON CorridasColumna (Nombre, Numero);
CREATE TABLE CorridasEjes1 (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  Eje    VARCHAR(20)
);
CREATE TABLE CorridasLT1 (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  LT     DOUBLE
);
CREATE TABLE CorridasColumna1 (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Eje    VARCHAR(20),
  Numero SMALLINT,
  Opcion SMALLINT,
  P      DOUBLE,
  M      DOUBLE,
  AX     DOUBLE,
  AY     DOUBLE
);
CREATE INDEX CorridasEjes1Nombre ON CorridasEjes1 (Nombre, Numero);
CREATE INDEX CorridasLT1Nombre ON CorridasLT1 (Nombre, Numero);
CREATE INDEX CorridasColumna1Nombre ON CorridasColumna1 (Nombre, Numero);
CREATE TABLE CorridasG (
  Qadm    DOUBLE,
  FC      INTEGER,
  FY      INTEGER,
  D8      DOUBLE,
  FactorB DOUBLE
);
CREATE TABLE CorridasG1 (
  Qadm    DOUBLE,
  FC      INTEGER,
  FY      INTEGER,
  D8      DOUBLE,
  FactorB DOUBLE
);
CREATE TABLE ElasticaDatos (
  Nombre     VARCHAR(10) COLLATE NOCASE,
  Titulo     VARCHAR(70),
  NT         SMALLINT,
  OpcionViga SMALLINT,
  BV         DOUBLE,
  HV         DOUBLE,
  B          DOUBLE,
  D          DOUBLE,
  H          DOUBLE,
  Balasto    DOUBLE,
  Intervalo  DOUBLE,
  FS         DOUBLE
);
CREATE TABLE ElasticaEjes (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  Eje    VARCHAR(20)
);
CREATE TABLE ElasticaLT (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT,
  LT     DOUBLE
);
CREATE TABLE ElasticaColumna (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Eje    VARCHAR(20),
  Numero SMALLINT,
  Opcion SMALLINT,
  P      DOUBLE,
  M      DOUBLE,
  AX     DOUBLE,
  AY     DOUBLE
);
CREATE INDEX ElasticaEjesNombre ON ElasticaEjes (Nombre, Numero);
CREATE INDEX ElasticaLTNombre ON ElasticaLT (Nombre, Numero);
CREATE INDEX ElasticaColumnaNombre ON ElasticaColumna (Nombre, Numero);
CREATE TABLE ElasticaG (
  Qadm    DOUBLE,
  FC      INTEGER,
  FY      INTEGER,
  D8      DOUBLE,
  FactorB DOUBLE
);
