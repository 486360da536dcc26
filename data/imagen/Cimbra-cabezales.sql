-- Pile caps: one row per cap in CabezalesP, with the defaults of a new cap (no loads, the 1-pile cap,
-- piles of 0.50 m at 2.5 diameters under a 0.40 m square column). Their general design data are
-- the row of ZapatasGR that they share with the combined footings.
CREATE TABLE CabezalesP (
  Nombre           VARCHAR(10) COLLATE NOCASE,
  Titulo           VARCHAR(70),
  P                DOUBLE DEFAULT 0,
  MX               DOUBLE DEFAULT 0,
  MY               DOUBLE DEFAULT 0,
  NP               SMALLINT DEFAULT 0,
  Diam             DOUBLE DEFAULT 0.5,
  AX               DOUBLE DEFAULT 0.4,
  AY               DOUBLE DEFAULT 0.4,
  OpcionSeparacion TINYINT DEFAULT 0
);
CREATE UNIQUE INDEX CabezalesPNombre ON CabezalesP (Nombre);
