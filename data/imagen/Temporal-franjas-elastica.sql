-- Report tables of the strips on elastic soil: one Elastica row (the strip's data), its spring
-- model's members in ElasticaMiembros and its joints in ElasticaJuntas, as the results window
-- shows them, tied to it by Nombre.
CREATE TABLE Elastica (
  Numero     SMALLINT,
  Nombre     VARCHAR(10),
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
  FS         DOUBLE,
  UnidadAs   VARCHAR(10)
);
CREATE TABLE ElasticaMiembros (
  Numero     SMALLINT,
  Nombre     VARCHAR(10),
  I9         SMALLINT,
  J9         SMALLINT,
  L          DOUBLE,
  MuI        DOUBLE,
  MuJ        DOUBLE,
  AsIC       DOUBLE,
  AsJC       DOUBLE,
  AsID       DOUBLE,
  AsJD       DOUBLE,
  VuI        DOUBLE,
  VuJ        DOUBLE,
  Vu         DOUBLE,
  VC         DOUBLE,
  Mensaje    VARCHAR(20)
);
CREATE TABLE ElasticaJuntas (
  Numero     SMALLINT,
  Nombre     VARCHAR(10),
  DY         DOUBLE,
  Giro       DOUBLE,
  Area       DOUBLE,
  Balasto    DOUBLE,
  Rigidez    DOUBLE,
  RuY        DOUBLE,
  QU         DOUBLE,
  Ry         DOUBLE,
  Qact       DOUBLE,
  Mensaje    VARCHAR(20)
);
