-- Rigid-mat report: the mat's row and its four detail tables, filled from the report window's grid.
CREATE TABLE LosaR (Nombre VARCHAR(10), Titulo VARCHAR(70), NEG SMALLINT DEFAULT 0, ADC SMALLINT DEFAULT 0,
                    H DOUBLE, PesoPropio VARCHAR(20), Punzonado VARCHAR(80));
CREATE TABLE LosaRVertices (Nombre VARCHAR(10), Numero SMALLINT DEFAULT 0, x DOUBLE, Y DOUBLE,
                            QB1 DOUBLE, QB2 DOUBLE, QD1 DOUBLE, QD2 DOUBLE);
CREATE TABLE LosaRNegativas (Nombre VARCHAR(10), Numero SMALLINT DEFAULT 0, Vertice SMALLINT DEFAULT 0,
                             x DOUBLE, Y DOUBLE, Q1 DOUBLE, Q2 DOUBLE);
CREATE TABLE LosaRColumnas (Nombre VARCHAR(10), Numero SMALLINT DEFAULT 0, x DOUBLE, Y DOUBLE, BX DOUBLE, BY DOUBLE,
                            P DOUBLE, MX DOUBLE, MY DOUBLE, Q1 DOUBLE, Q2 DOUBLE, Vu DOUBLE, VC DOUBLE);
CREATE TABLE LosaRAdicionales (Nombre VARCHAR(10), Numero SMALLINT DEFAULT 0, x DOUBLE, Y DOUBLE, Q1 DOUBLE, Q2 DOUBLE);
