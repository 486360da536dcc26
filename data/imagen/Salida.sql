-- Empty mat results template "Salida.vyr" (each analysis writes Trabajo/<mat>.sal from it).
-- Lengths m, rotations rad, forces tf, moments tf·m; results of the first to fourth load case
-- go to the CP, CV, SX and SY tables.

CREATE TABLE CP_Dpz (
  Numero SMALLINT,
  DX DOUBLE,
  DY DOUBLE,
  DZ DOUBLE,
  GXX DOUBLE,
  GYY DOUBLE,
  GZZ DOUBLE
);

CREATE TABLE CP_Miembros (
  Numero SMALLINT,
  i INTEGER,
  j INTEGER,
  Vxi DOUBLE,
  Vyi DOUBLE,
  vzi DOUBLE,
  Mxi DOUBLE,
  Myi DOUBLE,
  Mzi DOUBLE,
  Vxj DOUBLE,
  Vyj DOUBLE,
  vzj DOUBLE,
  Mxj DOUBLE,
  Myj DOUBLE,
  Mzj DOUBLE
);

CREATE TABLE CP_Reacciones (
  Numero SMALLINT,
  VX DOUBLE,
  VY DOUBLE,
  VZ DOUBLE,
  MX DOUBLE,
  MY DOUBLE,
  Mz DOUBLE
);

CREATE TABLE CV_Dpz (
  Numero SMALLINT,
  DX DOUBLE,
  DY DOUBLE,
  DZ DOUBLE,
  GXX DOUBLE,
  GYY DOUBLE,
  GZZ DOUBLE
);

CREATE TABLE CV_Miembros (
  Numero SMALLINT,
  i INTEGER,
  j INTEGER,
  Vxi DOUBLE,
  Vyi DOUBLE,
  vzi DOUBLE,
  Mxi DOUBLE,
  Myi DOUBLE,
  Mzi DOUBLE,
  Vxj DOUBLE,
  Vyj DOUBLE,
  vzj DOUBLE,
  Mxj DOUBLE,
  Myj DOUBLE,
  Mzj DOUBLE
);

CREATE TABLE CV_Reacciones (
  Numero SMALLINT,
  VX DOUBLE,
  VY DOUBLE,
  VZ DOUBLE,
  MX DOUBLE,
  MY DOUBLE,
  Mz DOUBLE
);

CREATE TABLE SX_Dpz (
  Numero SMALLINT,
  DX DOUBLE,
  DY DOUBLE,
  DZ DOUBLE,
  GXX DOUBLE,
  GYY DOUBLE,
  GZZ DOUBLE
);

CREATE TABLE SX_Miembros (
  Numero SMALLINT,
  i INTEGER,
  j INTEGER,
  Vxi DOUBLE,
  Vyi DOUBLE,
  vzi DOUBLE,
  Mxi DOUBLE,
  Myi DOUBLE,
  Mzi DOUBLE,
  Vxj DOUBLE,
  Vyj DOUBLE,
  vzj DOUBLE,
  Mxj DOUBLE,
  Myj DOUBLE,
  Mzj DOUBLE
);

CREATE TABLE SX_Reacciones (
  Numero SMALLINT,
  VX DOUBLE,
  VY DOUBLE,
  VZ DOUBLE,
  MX DOUBLE,
  MY DOUBLE,
  Mz DOUBLE
);

CREATE TABLE SY_Dpz (
  Numero SMALLINT,
  DX DOUBLE,
  DY DOUBLE,
  DZ DOUBLE,
  GXX DOUBLE,
  GYY DOUBLE,
  GZZ DOUBLE
);

CREATE TABLE SY_Miembros (
  Numero SMALLINT,
  i INTEGER,
  j INTEGER,
  Vxi DOUBLE,
  Vyi DOUBLE,
  vzi DOUBLE,
  Mxi DOUBLE,
  Myi DOUBLE,
  Mzi DOUBLE,
  Vxj DOUBLE,
  Vyj DOUBLE,
  vzj DOUBLE,
  Mxj DOUBLE,
  Myj DOUBLE,
  Mzj DOUBLE
);

CREATE TABLE SY_Reacciones (
  Numero SMALLINT,
  VX DOUBLE,
  VY DOUBLE,
  VZ DOUBLE,
  MX DOUBLE,
  MY DOUBLE,
  Mz DOUBLE
);
