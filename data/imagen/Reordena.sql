-- Empty scratch database "Reordena.vyr" of the mat renumbering (copied to Trabajo/Reordena.mdb).
CREATE TABLE Juntas (
  Numero SMALLINT,
  x      DOUBLE,
  Y      DOUBLE,
  Z      DOUBLE
);

CREATE TABLE LineasR (
  Numero SMALLINT,
  x      DOUBLE,
  Y      DOUBLE,
  Z      DOUBLE,
  Eje    VARCHAR(255)
);

CREATE TABLE Miembros (
  Numero    SMALLINT,
  i         INTEGER,
  j         INTEGER,
  VT        SMALLINT,
  MDir      TINYINT,
  Principal SMALLINT,  -- boolean, -1 true
  OpcionE   SMALLINT,  -- boolean, -1 true
  XI        DOUBLE,
  YI        DOUBLE,
  XJ        DOUBLE,
  YJ        DOUBLE
);
