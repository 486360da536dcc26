-- Mat strips: the list of strips, their spans and axes keyed by the strip's Nombre and the row's
-- place Numero (1..n), and the general row shared by all of them.
CREATE TABLE FLosaDatos (
  Nombre VARCHAR(10) COLLATE NOCASE,
  Titulo VARCHAR(70),
  NT     SMALLINT DEFAULT 0,
  H      DOUBLE DEFAULT 0.4,
  FS     DOUBLE DEFAULT 1.55
);
CREATE TABLE FLosaTramos (Nombre VARCHAR(10) COLLATE NOCASE, Numero SMALLINT DEFAULT 0,
                          LT DOUBLE DEFAULT 0, W DOUBLE DEFAULT 0);
CREATE TABLE FLosaApoyos (Nombre VARCHAR(10) COLLATE NOCASE, Numero SMALLINT DEFAULT 0,
                          Eje VARCHAR(10), Apoyo SMALLINT DEFAULT 0);   -- Apoyo: boolean, -1 true
CREATE TABLE FLosaG (FC SMALLINT DEFAULT 250, FY SMALLINT DEFAULT 4200, D8 DOUBLE DEFAULT 0.05);
