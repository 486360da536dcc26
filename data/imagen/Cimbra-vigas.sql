-- Foundation beams: the list of beams, their axes, spans with their loads and columns keyed by
-- the beam's Nombre and the row's place Numero (1..n), and the general row shared by all of them.
CREATE TABLE CorridasDatos2 (
  Nombre     VARCHAR(10) COLLATE NOCASE,
  Titulo     VARCHAR(70),
  NT         SMALLINT DEFAULT 0,
  BV         DOUBLE DEFAULT 0.4,
  HV         DOUBLE DEFAULT 1,
  OpcionViga SMALLINT DEFAULT 0,   -- boolean, -1 true
  FS         DOUBLE DEFAULT 1.55
);
CREATE TABLE CorridasEjes2 (Nombre VARCHAR(10) COLLATE NOCASE, Numero SMALLINT DEFAULT 0, Eje VARCHAR(10));
CREATE TABLE CorridasLT2 (Nombre VARCHAR(10) COLLATE NOCASE, Numero SMALLINT DEFAULT 0, LT DOUBLE DEFAULT 0,
                          W1 DOUBLE DEFAULT 0, W2 DOUBLE DEFAULT 0, W3 DOUBLE DEFAULT 0, La DOUBLE DEFAULT 0);
CREATE TABLE CorridasColumna2 (Nombre VARCHAR(10) COLLATE NOCASE, Numero SMALLINT DEFAULT 0, Eje VARCHAR(10),
                               Opcion SMALLINT DEFAULT 0, AX DOUBLE DEFAULT 0, AY DOUBLE DEFAULT 0);
CREATE TABLE CorridasG2 (FC SMALLINT DEFAULT 250, FY SMALLINT DEFAULT 4200, D8 DOUBLE DEFAULT 0.05);
