-- Sample building reaction file: the reactions of a small building of two supports and three
-- load cases, as the building program writes them (forces in kgf, moments in kgf·m).
CREATE TABLE DGenerales (
  NumeroEjes INTEGER,
  FactorDF   DOUBLE
);
CREATE TABLE ReaccionesServicio (
  Numero     INTEGER,
  Caso       INTEGER,
  Eje        VARCHAR(20),
  NombreCaso VARCHAR(100),
  P          DOUBLE,
  MX         DOUBLE,
  MY         DOUBLE
);
CREATE TABLE ReaccionesDesglosadas (
  Numero INTEGER,
  PFCP   DOUBLE, MFYCP DOUBLE, MFXCP DOUBLE,
  PFCV   DOUBLE, PFCVt DOUBLE, MFYCV DOUBLE, MFYCVt DOUBLE, MFXCV DOUBLE, MFXCVt DOUBLE,
  PXCS   DOUBLE, MXCS  DOUBLE, PYCS  DOUBLE, MYCS   DOUBLE
);

INSERT INTO DGenerales (NumeroEjes, FactorDF) VALUES (2, 1.0);

INSERT INTO ReaccionesServicio (Numero, Caso, Eje, NombreCaso, P, MX, MY) VALUES
  (1, 1, 'A-1', 'CP + CV', 38500, 850, -620),
  (1, 2, 'A-1', 'CP + CV + SX', 41200, 2150, -640),
  (1, 3, 'A-1', 'CP + CV + SY', 40300, 870, -1980),
  (2, 1, 'B-2', 'CP + CV', 52700, -430, 390),
  (2, 2, 'B-2', 'CP + CV + SX', 55900, 1720, 410),
  (2, 3, 'B-2', 'CP + CV + SY', 54800, -450, 1850);

INSERT INTO ReaccionesDesglosadas (Numero, PFCP, MFYCP, MFXCP, PFCV, PFCVt, MFYCV, MFYCVt, MFXCV, MFXCVt,
                                   PXCS, MXCS, PYCS, MYCS) VALUES
  (1, 27000, -430, 600, 11000, 500, -180, -10, 240, 10, 2700, 1300, 1800, 1360),
  (2, 37000, 270, -300, 15000, 700, 115, 5, -125, -5, 3200, 2150, 2100, 1440);
