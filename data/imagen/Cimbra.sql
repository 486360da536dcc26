-- Empty project template "Cimbra.vyr": the project tables with no rows.
-- Jet types map to SQLite affinities: VARCHAR/TEXT text, DOUBLE real, SMALLINT/INTEGER/TINYINT
-- integers; booleans are SMALLINT holding -1 (true) or 0. Numeric columns default to 0 because the
-- element readers read every numeric column of a new row as a number.
-- Element names compare and sort without regard to case, as the Jet files did.

CREATE TABLE Proyecto (
  Proyecto        VARCHAR(255),
  Calculista      VARCHAR(50),
  Fecha           VARCHAR(10),        -- "dd/MM/yyyy"
  Responsable     VARCHAR(50),
  Recomendaciones TEXT,
  OpcionDiametro  SMALLINT DEFAULT 0  -- 0 inch names, 1 designations
);

-- Centred isolated footings.
CREATE TABLE ZapatasD (
  Nombre    VARCHAR(10) COLLATE NOCASE,
  Titulo    VARCHAR(70),
  P         DOUBLE DEFAULT 0,
  MX        DOUBLE DEFAULT 0,
  MY        DOUBLE DEFAULT 0,
  PU        DOUBLE DEFAULT 0,
  MUX       DOUBLE DEFAULT 0,
  MUY       DOUBLE DEFAULT 0,
  BX        DOUBLE DEFAULT 0,
  BY        DOUBLE DEFAULT 0,
  AX        DOUBLE DEFAULT 0,
  AY        DOUBLE DEFAULT 0,
  D         DOUBLE DEFAULT 0,
  PorcMX    DOUBLE DEFAULT 0,
  PorcMY    DOUBLE DEFAULT 0,
  Traccion  SMALLINT DEFAULT 0,
  DiametroT SMALLINT DEFAULT 0,
  Df        DOUBLE DEFAULT 0,
  VRB       DOUBLE DEFAULT 0,
  VRH       DOUBLE DEFAULT 0,
  Fijar     TINYINT DEFAULT 0,
  ValCombo1 SMALLINT DEFAULT 0,
  ValCombo2 SMALLINT DEFAULT 0
);

-- General design data of the isolated footings (one row, written by the window when empty).
CREATE TABLE ZapatasG (
  Qadm    DOUBLE DEFAULT 0,
  FC      SMALLINT DEFAULT 0,
  FY      SMALLINT DEFAULT 0,
  D8      DOUBLE DEFAULT 0,
  FactorB DOUBLE DEFAULT 0,
  FS      DOUBLE DEFAULT 0
);

-- Edge footings with tie beam.
CREATE TABLE ZapatasL (
  Nombre        VARCHAR(10) COLLATE NOCASE,
  Titulo        VARCHAR(70),
  P             DOUBLE DEFAULT 0,
  PU            DOUBLE DEFAULT 0,
  BX            DOUBLE DEFAULT 0,
  BY            DOUBLE DEFAULT 0,
  AX            DOUBLE DEFAULT 0,
  AY            DOUBLE DEFAULT 0,
  D             DOUBLE DEFAULT 0,
  OpcionLindero TINYINT DEFAULT 0,  -- 0 edge, 1 corner
  H1            DOUBLE DEFAULT 0,
  BX1           DOUBLE DEFAULT 0,
  VRB           DOUBLE DEFAULT 0,
  VRH           DOUBLE DEFAULT 0,
  ValCombo1     SMALLINT DEFAULT 0,
  ValCombo2     SMALLINT DEFAULT 0
);

-- General design data of the edge footings.
CREATE TABLE ZapatasGL (
  Qadm    DOUBLE DEFAULT 0,
  FC      SMALLINT DEFAULT 0,
  FY      SMALLINT DEFAULT 0,
  D8      DOUBLE DEFAULT 0,
  FactorB DOUBLE DEFAULT 0,
  FS      DOUBLE DEFAULT 0
);
