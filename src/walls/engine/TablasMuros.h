#pragma once
// The wall tables of a project: the general design data (MurosCG, MurosGG), the cantilever rows
// (MurosCDatos) and the gravity rows with their two outlines (MurosGDatos, MurosGAreaP, MurosGAreaN).
#include <QString>

#include "core/engine/Estado.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra {

class Conexion;
class Registros;

// The one row of MurosCG (added as 2, 250, 4200, 0.05, 2.5 when the table is empty) into
// DatosGeneralesDiseno: Qadm, FC, FY, D8, PesoC. Empty when read, else the message.
QString LeerGeneralesMurosC(Conexion& conexion);

// The one row of MurosGG (added as Qadm 2, PesoMuro 2, FS 1.55 when empty): Qadm, PesoMuro, FS.
QString LeerGeneralesMurosG(Conexion& conexion);

// LeaDatosMuros of the cantilever walls: the record reset to its defaults, then the current row of
// `lista` (MurosCDatos). A value outside its box's range is named in the message and kept as read,
// so that the analysis refuses it.
QString LeaMuroCantilever(Registros& lista, DatosMuroCantileverT& m);

// SalvarMuro: the input fields into the current row (Nombre is the key and is not written).
bool SalvarMuroCantilever(Registros& lista, const DatosMuroCantileverT& m);

// LeaDatosMuros of the gravity walls: the record reset, the current row of `lista` (MurosGDatos)
// and the wall's vertices of MurosGAreaP and MurosGAreaN in Numero order (the row counts win).
QString LeaMuroGravedad(Conexion& conexion, Registros& lista, DatosMuroGravedadT& g);

// The list table of the new-wall kind: 0 cantilever (MurosCDatos), 1 gravity (MurosGDatos).
QString TablaMuroNuevo(uint8_t tipo);

// True when the table of the kind holds a wall of `nombre`'s key (NombreExisteEnTabla).
bool MuroExiste(Conexion& conexion, uint8_t tipo, const QString& nombre);

// A new row in `lista` with its starting values (Tipo 1 and OpcionDfPuntera for a cantilever
// wall; Df 1, PesoET 1.8, AnguloFT 30, PesoEB 1.8, AnguloFB 30, Ao 0.3, FD 1.4 for both), then
// the list queried again. False when the row could not be written.
bool CrearMuro(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo);

// The one row of MurosCG (RecordsetGenerales, opened by LeerGeneralesMurosC) from `d`.
bool SalvarGeneralesMurosC(const DatosGeneralesDisenoT& d);

// The one row of MurosGG (RecordsetGenerales, opened by LeerGeneralesMurosG): Qadm and PesoMuro;
// FS keeps its stored value.
bool SalvarGeneralesMurosG(double Qadm, double PesoMuro);

// The gravity wall's row (RecordsetLista's current row; Nombre is its key and is not written) and
// its vertex rows of MurosGAreaP and MurosGAreaN, replaced in one transaction: all or nothing.
// Empty when saved, else the message.
QString SalvarMuroGravedad(Conexion& conexion, Registros& lista, const DatosMuroGravedadT& g);

// The vertex rows of a gravity wall deleted from both outline tables.
bool EliminarVerticesMuro(Conexion& conexion, const QString& nombre);

}  // namespace cimbra
