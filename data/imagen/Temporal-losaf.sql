-- Flexible-mat reports: the mat's row with its load cases, the member actions and joint results
-- of each case position (CP, CV, SX, SY), and the design tables; all filled from the report
-- windows' sheets as they show them.
ALTER TABLE Generales ADD COLUMN Balasto DOUBLE;
ALTER TABLE Generales ADD COLUMN Shear BOOLEAN DEFAULT 0;
ALTER TABLE Generales ADD COLUMN Punzonado BOOLEAN DEFAULT 0;
CREATE TABLE LosaFDatos (Nombre VARCHAR(10), Titulo VARCHAR(70), NCasos DOUBLE, Caso1 VARCHAR(60),
                         Caso2 VARCHAR(60), Caso3 VARCHAR(60), Caso4 VARCHAR(60));
CREATE TABLE LosaF_CP (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                       B DOUBLE, H DOUBLE, Vi DOUBLE, MTI DOUBLE, MFI DOUBLE, Vj DOUBLE, MTJ DOUBLE, MFJ DOUBLE);
CREATE TABLE LosaF_CV (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                       B DOUBLE, H DOUBLE, Vi DOUBLE, MTI DOUBLE, MFI DOUBLE, Vj DOUBLE, MTJ DOUBLE, MFJ DOUBLE);
CREATE TABLE LosaF_SX (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                       B DOUBLE, H DOUBLE, Vi DOUBLE, MTI DOUBLE, MFI DOUBLE, Vj DOUBLE, MTJ DOUBLE, MFJ DOUBLE);
CREATE TABLE LosaF_SY (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                       B DOUBLE, H DOUBLE, Vi DOUBLE, MTI DOUBLE, MFI DOUBLE, Vj DOUBLE, MTJ DOUBLE, MFJ DOUBLE);
CREATE TABLE LosaFJunta_CP (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, DX DOUBLE, DY DOUBLE, DZ DOUBLE,
                            Ry DOUBLE, Area DOUBLE, Qact DOUBLE);
CREATE TABLE LosaFJunta_CV (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, DX DOUBLE, DY DOUBLE, DZ DOUBLE,
                            Ry DOUBLE, Area DOUBLE, Qact DOUBLE);
CREATE TABLE LosaFJunta_SX (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, DX DOUBLE, DY DOUBLE, DZ DOUBLE,
                            Ry DOUBLE, Area DOUBLE, Qact DOUBLE);
CREATE TABLE LosaFJunta_SY (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, DX DOUBLE, DY DOUBLE, DZ DOUBLE,
                            Ry DOUBLE, Area DOUBLE, Qact DOUBLE);
CREATE TABLE "LosaFDiseñoM" (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                             Dimensiones VARCHAR(30), Opcion VARCHAR(10), MuSupI DOUBLE, MuInfI DOUBLE, AsSupI DOUBLE,
                             AsInfI DOUBLE, MuSupJ DOUBLE, MuInfJ DOUBLE, AsSupJ DOUBLE, AsInfJ DOUBLE, AsMin DOUBLE);
CREATE TABLE "LosaFDiseñoV" (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, I9 INTEGER, J9 INTEGER, L DOUBLE,
                             Dimensiones VARCHAR(30), Opcion VARCHAR(10), VMax DOUBLE, Vu DOUBLE, Estribos VARCHAR(30),
                             VC DOUBLE, Mensaje VARCHAR(60));
CREATE TABLE LosaFEsfuerzos (Nombre VARCHAR(10), Titulo VARCHAR(70), Numero INTEGER, Area DOUBLE, Ry DOUBLE,
                             Qult DOUBLE, Vu DOUBLE, VC DOUBLE, Mensaje VARCHAR(60));
