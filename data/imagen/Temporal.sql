-- Empty working report database "Temporal.vyr", copied to Trabajo/Temporal.mdb by the report
-- fillers. Report columns have no defaults: a column a filler does not write stays empty (NULL).

-- Heading row of every report.
CREATE TABLE Generales (
  Usuario         VARCHAR(255),
  Version         VARCHAR(50),
  Titulo          VARCHAR(255),
  Descripcion     VARCHAR(255),
  Calculista      VARCHAR(50),
  Fecha           VARCHAR(10),
  Proyecto        VARCHAR(255),
  Responsable     VARCHAR(50),
  Recomendaciones TEXT,
  Qadm            DOUBLE,
  FC              INTEGER,
  FY              INTEGER,
  D8              DOUBLE,
  FactorB         DOUBLE,
  FS              DOUBLE
);

-- Pictures of the drawing reports: a whole BMP file per row, the element and view it shows (for
-- the report's band) and the same drawing at print resolution (PNG) for what prints.
CREATE TABLE Grafico (
  Numero    SMALLINT,
  Grafico   BLOB,
  Nombre    VARCHAR(10),
  Vista     VARCHAR(50),
  Impresion BLOB
);

-- Elements of a design window whose design was refused, with the reason: the report prints
-- their block (from the row of the main table `Tabla` named `Nombre`) as that one line.
-- SinDiseno 1: the element had nothing to design (no spans, no load) rather than a refusal.
CREATE TABLE Rechazados (
  Tabla     VARCHAR(50),
  Nombre    VARCHAR(255),
  Mensaje   TEXT,
  SinDiseno SMALLINT
);

-- Report of the isolated footings; the edge-footing report writes its own columns of the same table.
CREATE TABLE ZapatasD (
  Numero        SMALLINT,
  Nombre        VARCHAR(10),
  Titulo        VARCHAR(255),
  P             DOUBLE,
  MX            DOUBLE,
  MY            DOUBLE,
  PU            DOUBLE,
  MUX           DOUBLE,
  MUY           DOUBLE,
  AX            DOUBLE,
  AY            DOUBLE,
  BX            DOUBLE,
  BY            DOUBLE,
  PorCX         DOUBLE,
  PorCY         DOUBLE,
  D1            DOUBLE,
  D2            DOUBLE,
  D             DOUBLE,
  H             DOUBLE,
  MXX           DOUBLE,
  MYY           DOUBLE,
  ASXC          DOUBLE,
  ASYC          DOUBLE,
  AsXD          DOUBLE,
  AsYD          DOUBLE,
  AsMin         DOUBLE,
  Traccion      SMALLINT,
  DT            DOUBLE,
  H1            DOUBLE,   -- edge footings from here to OpcionLindero
  DD1           DOUBLE,
  DD2           DOUBLE,
  ASXT          DOUBLE,
  ASYT          DOUBLE,
  ASX           DOUBLE,
  Asy           DOUBLE,
  Tx            DOUBLE,
  TY            DOUBLE,
  ASTX          DOUBLE,
  ASTY          DOUBLE,
  OpcionLindero TINYINT,
  RX3 VARCHAR(255), RX4 VARCHAR(255), RX5 VARCHAR(255), RX6 VARCHAR(255), RX7 VARCHAR(255), RX8 VARCHAR(255),
  RY3 VARCHAR(255), RY4 VARCHAR(255), RY5 VARCHAR(255), RY6 VARCHAR(255), RY7 VARCHAR(255), RY8 VARCHAR(255),
  RRX3 VARCHAR(255), RRX4 VARCHAR(255), RRX5 VARCHAR(255), RRX6 VARCHAR(255), RRX7 VARCHAR(255), RRX8 VARCHAR(255),
  RRY3 VARCHAR(255), RRY4 VARCHAR(255), RRY5 VARCHAR(255), RRY6 VARCHAR(255), RRY7 VARCHAR(255), RRY8 VARCHAR(255),
  -- the six bar sizes as the project's bar option names them ("ø3/8\"" or "#3")
  Barra3 VARCHAR(20), Barra4 VARCHAR(20), Barra5 VARCHAR(20), Barra6 VARCHAR(20), Barra7 VARCHAR(20), Barra8 VARCHAR(20)
);
