-- Retaining walls: the cantilever walls (one row each in MurosCDatos, their general design data in
-- MurosCG) and the gravity walls (MurosGDatos, with the outlines of the wall and of the backfill on
-- it in MurosGAreaP and MurosGAreaN, their general data in MurosGG). Numbers default to 0 and
-- options to False, so that a new row holding only what the new-wall dialog sets reads back.
CREATE TABLE MurosCDatos (
  Nombre          VARCHAR(10) COLLATE NOCASE,
  Titulo          VARCHAR(70),
  Tipo            SMALLINT DEFAULT 1,
  H               DOUBLE DEFAULT 0,
  A               DOUBLE DEFAULT 0,
  B               DOUBLE DEFAULT 0,
  C               DOUBLE DEFAULT 0,
  D               DOUBLE DEFAULT 0,
  E               DOUBLE DEFAULT 0,
  OpcionDentellon SMALLINT DEFAULT 0,
  LD              DOUBLE DEFAULT 0,
  BD              DOUBLE DEFAULT 0,
  Hd              DOUBLE DEFAULT 0,
  OpcionPasivo    SMALLINT DEFAULT 0,
  OpcionDfPuntera SMALLINT DEFAULT 0,
  Df              DOUBLE DEFAULT 0,
  PesoET          DOUBLE DEFAULT 0,
  AnguloFT        DOUBLE DEFAULT 0,
  AnguloIT        DOUBLE DEFAULT 0,
  CohesionT       DOUBLE DEFAULT 0,
  SobreCargaT     DOUBLE DEFAULT 0,
  PesoEB          DOUBLE DEFAULT 0,
  AnguloFB        DOUBLE DEFAULT 0,
  CohesionB       DOUBLE DEFAULT 0,
  OpcionSismo     SMALLINT DEFAULT 0,
  Ao              DOUBLE DEFAULT 0,
  FD              DOUBLE DEFAULT 0
);

CREATE TABLE MurosCG (
  Qadm  DOUBLE DEFAULT 0,
  FC    SMALLINT DEFAULT 0,
  FY    SMALLINT DEFAULT 0,
  D8    DOUBLE DEFAULT 0,
  PesoC DOUBLE DEFAULT 0
);

CREATE TABLE MurosGDatos (
  Nombre       VARCHAR(10) COLLATE NOCASE,
  Titulo       VARCHAR(70),
  NVP          SMALLINT DEFAULT 0,
  NVN          SMALLINT DEFAULT 0,
  Df           DOUBLE DEFAULT 0,
  OpcionPasivo SMALLINT DEFAULT 0,
  PesoET       DOUBLE DEFAULT 0,
  AnguloFT     DOUBLE DEFAULT 0,
  AnguloIT     DOUBLE DEFAULT 0,
  CohesionT    DOUBLE DEFAULT 0,
  SobreCargaT  DOUBLE DEFAULT 0,
  PesoEB       DOUBLE DEFAULT 0,
  AnguloFB     DOUBLE DEFAULT 0,
  CohesionB    DOUBLE DEFAULT 0,
  OpcionSismo  SMALLINT DEFAULT 0,
  Ao           DOUBLE DEFAULT 0,
  FD           DOUBLE DEFAULT 0,
  x            DOUBLE DEFAULT 0,
  Y            DOUBLE DEFAULT 0
);

CREATE TABLE MurosGAreaP (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT DEFAULT 0,
  x      DOUBLE DEFAULT 0,
  Y      DOUBLE DEFAULT 0
);

CREATE TABLE MurosGAreaN (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Numero SMALLINT DEFAULT 0,
  x      DOUBLE DEFAULT 0,
  Y      DOUBLE DEFAULT 0
);

CREATE TABLE MurosGG (
  Qadm     DOUBLE DEFAULT 0,
  PesoMuro DOUBLE DEFAULT 0,
  FS       DOUBLE DEFAULT 0
);
