-- Rectangular combined footings: one row per footing and the one row of their general design
-- data (shared with the pile caps). Numeric columns default to 0 so that a new row holding only
-- Nombre, Titulo and the column sides reads back.
CREATE TABLE ZapatasR (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Titulo VARCHAR(70),
  S      DOUBLE DEFAULT 0,
  L1     DOUBLE DEFAULT 0,
  L2     DOUBLE DEFAULT 0,
  P1     DOUBLE DEFAULT 0,
  M1     DOUBLE DEFAULT 0,
  PU1    DOUBLE DEFAULT 0,
  Mu1    DOUBLE DEFAULT 0,
  P2     DOUBLE DEFAULT 0,
  M2     DOUBLE DEFAULT 0,
  PU2    DOUBLE DEFAULT 0,
  Mu2    DOUBLE DEFAULT 0,
  BX     DOUBLE DEFAULT 0,
  BY     DOUBLE DEFAULT 0,
  AX1    DOUBLE DEFAULT 0,
  AY1    DOUBLE DEFAULT 0,
  AX2    DOUBLE DEFAULT 0,
  AY2    DOUBLE DEFAULT 0,
  D      DOUBLE DEFAULT 0,
  H      DOUBLE DEFAULT 0
);

CREATE TABLE ZapatasGR (
  Qadm    DOUBLE DEFAULT 0,
  FC      SMALLINT DEFAULT 0,
  FY      SMALLINT DEFAULT 0,
  D8      DOUBLE DEFAULT 0,
  FactorB DOUBLE DEFAULT 0,
  FS      DOUBLE DEFAULT 0
);
