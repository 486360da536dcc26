-- Empty sand-file template "Capacidad.vyr" (new ".pck" files are copies of it).
CREATE TABLE PeckDatos (
  Perforaciones  SMALLINT,
  Intervalos     SMALLINT,
  Longitud       DOUBLE,
  Cota           DOUBLE,
  PesoEspecifico DOUBLE,
  OpcionFreatico SMALLINT,  -- -1 a water table exists, 0 none
  Profundidad    DOUBLE
);

-- Blow counts per depth interval; only the first Perforaciones columns are written.
CREATE TABLE PeckGolpes (
  Numero        SMALLINT,
  Intervalo     DOUBLE,
  Cota          DOUBLE,
  Perforacion1  SMALLINT,
  Perforacion2  SMALLINT,
  Perforacion3  SMALLINT,
  Perforacion4  SMALLINT,
  Perforacion5  SMALLINT,
  Perforacion6  SMALLINT,
  Perforacion7  SMALLINT,
  Perforacion8  SMALLINT,
  Perforacion9  SMALLINT,
  Perforacion10 SMALLINT
);
