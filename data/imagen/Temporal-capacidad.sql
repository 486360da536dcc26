-- Report tables of the bearing-capacity calculators in the working report database.
-- Booleans hold -1 (true) or 0 (false).

-- Terzaghi: the data and factors (one row) and the width grid (13 rows).
CREATE TABLE Terzagui (
  Opcion       SMALLINT,  -- 0 square, 1 circular, 2 continuous
  Df           DOUBLE,
  Cohesion     DOUBLE,
  AnguloF      DOUBLE,
  PesoUnt      DOUBLE,
  Falla        SMALLINT,  -- 0 general shear, 1 local shear
  NivelFratico SMALLINT,
  Z            DOUBLE,
  FS           DOUBLE,
  Sc           DOUBLE,
  Sg           DOUBLE,
  NC           DOUBLE,
  Nq           DOUBLE,
  Ng           DOUBLE,
  Factorkw     DOUBLE,
  Esfuerzo     DOUBLE,
  Sk1          DOUBLE
);

CREATE TABLE Terzagui1 (
  Numero SMALLINT,
  SumB   DOUBLE,
  Qult   DOUBLE,
  Qult1  DOUBLE,
  Qult2  DOUBLE
);

CREATE TABLE Meyerhof (
  AnguloI       DOUBLE,
  Df            DOUBLE,
  B             DOUBLE,
  L             DOUBLE,
  Cohesion      DOUBLE,
  AnguloF       DOUBLE,
  PesoUnt       DOUBLE,
  Falla         SMALLINT,
  NivelFreatico SMALLINT,
  Z             DOUBLE,
  FS            DOUBLE,
  NC            DOUBLE,
  Nq            DOUBLE,
  Ng            DOUBLE,
  DC            DOUBLE,
  Dq            DOUBLE,
  Dg            DOUBLE,
  Sc            DOUBLE,
  Sq            DOUBLE,
  Sg            DOUBLE,
  Ic            DOUBLE,
  Iq            DOUBLE,
  ig            DOUBLE,
  Kw            DOUBLE,
  Esfuerzo      DOUBLE,
  Sk1           DOUBLE,
  Q1            DOUBLE,
  Q2            DOUBLE,
  Q3            DOUBLE,
  Q4            DOUBLE
);

CREATE TABLE Hansen (
  Df            DOUBLE,
  B             DOUBLE,
  L             DOUBLE,
  AnguloI       DOUBLE,
  v             DOUBLE,
  AnguloB       DOUBLE,
  AnguloT       DOUBLE,
  Cohesion      DOUBLE,
  AnguloF       DOUBLE,
  PesoUnt       DOUBLE,
  Falla         SMALLINT,
  NivelFreatico SMALLINT,
  Z             DOUBLE,
  FS            DOUBLE,
  NC            DOUBLE,
  Nq            DOUBLE,
  Ng            DOUBLE,
  Sc            DOUBLE,
  Sq            DOUBLE,
  Sg            DOUBLE,
  Ic            DOUBLE,
  Iq            DOUBLE,
  ig            DOUBLE,
  DC            DOUBLE,
  Dq            DOUBLE,
  Dg            DOUBLE,
  Gc            DOUBLE,
  Gq            DOUBLE,
  Gg            DOUBLE,
  Bc            DOUBLE,
  Bq            DOUBLE,
  Bg            DOUBLE,
  Kw            DOUBLE,
  Esfuerzo      DOUBLE,
  Qult          DOUBLE,
  Qult2         DOUBLE,
  Qadm          DOUBLE,
  Qadm2         DOUBLE
);

-- Caquot-Kerisel: the pile (one row) and its strata of positive friction.
CREATE TABLE Kerisel (
  L             DOUBLE,
  DB            DOUBLE,
  dl            DOUBLE,
  FS            DOUBLE,
  CohesionB     DOUBLE,
  AnguloF       DOUBLE,
  PesoUnt       DOUBLE,
  NivelFreatico SMALLINT,
  Z             DOUBLE,
  NEstratos     SMALLINT,
  EspesorR      DOUBLE,
  FNegativa     DOUBLE,
  P1            DOUBLE,
  P2            DOUBLE,
  P3            DOUBLE,
  P4            DOUBLE,
  P5            DOUBLE,
  Pult          DOUBLE,
  PNeg          DOUBLE,
  Padm          DOUBLE
);

CREATE TABLE KeriselEstratos (
  Numero   SMALLINT,
  Espesor  DOUBLE,
  AnguloF  DOUBLE,
  PesoUnt  DOUBLE,
  Cohesion DOUBLE
);

-- Footing on sand (Peck, Hanson and Thornburn).
CREATE TABLE ArenaD (
  Df            DOUBLE,
  Perforaciones SMALLINT,
  NIntervalos   SMALLINT,
  LIntervalos   DOUBLE,
  CotaInicial   DOUBLE,
  PesoUnt       DOUBLE,
  Z             DOUBLE,
  NivelFreatico SMALLINT,
  Carga         DOUBLE,
  NPromedio     SMALLINT,
  B             DOUBLE,
  DFB           DOUBLE,
  Q1            DOUBLE,
  Q2            DOUBLE,
  Area          DOUBLE,
  Q3            DOUBLE
);
