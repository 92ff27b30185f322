#pragma once
// The 2010 and 2009 returns' records for the agency's ".200" file, filled from the
// return's boxes and the company's data: the identification of page 1, the
// marks, every page's amounts in the official page's order, the page
// flags, page 21, the joint venture's amounts, the payment page's letters
// and accounts, and the sheet counts of the pages that repeat.
//
// A box the lists name that the form does not hold reads as 0 (an amount)
// or empty (a text), as the box store gives it. The 2009 record is the
// same fill on its own arrays (CasillasPagina2009), every mark following
// its box, the profit and loss kind from C0054/C0055 and the joint-venture
// partners' province as a number. The 2011 record is the 2010 fill without
// the tax office, the place and date of signature, with the 2011 arrays of
// pages 12, 13, 16, 17 and 18 (CasillasPagina2011) and page 18's two texts
// (C1601, C1602), which alone also make the page present.

#include <QList>
#include <QString>
#include <QStringList>

#include "corptax/data/ModelosPDFSociedades.h"

class TCasillasImpuesto;
struct TEstadoImpuesto200;

// What the record takes from the company and the screen besides the boxes.
struct TEmpresaFichero2010 {
  QString RutaFicherosAEAT;
  int CodigoAdministracion = 0;
  QString CNAE;  // page 1's activity code (CNAEImpuesto200)
  QString CIF;
  QString Nombre;
  QString Telefono;
  QString NombreRepresentante[3];
  QString NIFRepresentante[3];
  int PoderRepresentante[3] = {0, 0, 0};
  QString NotariaRepresentante[3];
  QString CCC;
  int TipodePlan = 0;
  // The signature date, yyyymmdd: today, or the period's annual-data
  // record's print date when it has one.
  int FechaFirma = 0;
};

// The current company's parameters, the screen's plan and the signature
// date: today, or the print date (FECIMP) of the period's annual-data
// record (file 456) when the period has one and it is not 0.
TEmpresaFichero2010 EmpresaFichero2010(const TEstadoImpuesto200& Estado);

// The boxes of each page array in element order; "0" stands for an
// element left 0.
QStringList CasillasPagina2010(const QString& Array);
QStringList CasillasPagina2009(const QString& Array);
QStringList CasillasPagina2011(const QString& Array);

// Fills every field the boxes and the company give (all but the tables of
// pages 2, 19, 20 and 22 and their sheet counts) into a record cleared for
// 2010.
void RellenarCasillasFichero2010(const TCasillasImpuesto& Casillas, const TEmpresaFichero2010& Empresa,
                                 RegistroModelo200_2010& Registro);
void RellenarCasillasFichero2009(const TCasillasImpuesto& Casillas, const TEmpresaFichero2010& Empresa,
                                 RegistroModelo200_2009& Registro);
void RellenarCasillasFichero2011(const TCasillasImpuesto& Casillas, const TEmpresaFichero2010& Empresa,
                                 RegistroModelo200_2011& Registro);

// A date shown as dd/mm/yyyy as yyyymmdd; 0 for any other text.
int FechaCasilla2010(const QString& Texto);

// The sheets of the repeating pages from the rows stored: page 2 holds 6
// administrators, 6 partners and 4 shareholdings a sheet; page 19 6 rows
// of tables 5 and 6, 9 and 5 tax ids of its two lists; page 20 6
// operations; page 22 25 joint-venture partners and 4 deduction lines (0
// sheets with neither). A sheet is full before the next one starts, so an
// exact multiple adds no empty sheet. Pages 2, 19 and 20 are at least 1.
int HojasPagina2_2010(int Administradores, int Socios, int Participaciones);
int HojasPagina19_2010(int Tablas, int NIFs1, int NIFs2);
int HojasPagina20_2010(int Operaciones);
int HojasPagina22_2010(int Participes, int Lineas);

// The file's tables hold 60 rows each: the refusal for a longer list, or
// empty when it fits.
QString RechazoFilas2010(const QString& Lista, int Filas);

// The name of the written file as the question shows it: the folder, the
// first 8 characters of the tax id (upper-case letters and digits, blank
// filled to 9) and ".200".
QString FicheroGenerado2010(const RegistroModelo200_2010& Registro);
QString FicheroGenerado2009(const RegistroModelo200_2009& Registro);
// 2011: the same 8 characters and "_2011.200".
QString FicheroGenerado2011(const RegistroModelo200_2011& Registro);

// The tables of pages 2, 19, 20 and 22 read from the company's files (the
// administrators in office on 25 July of the next year, the holdings and
// partners at the year's end, the period's annex lines, the joint
// venture's partners with their share of C1369), their sheet counts, and
// HayPagina22 again with them. A list longer than the file's rows adds its
// refusal to Rechazos and stores its first 60.
void LeerTablasFichero2010(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                           RegistroModelo200_2010& Registro, QStringList& Rechazos);
void LeerTablasFichero2009(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                           RegistroModelo200_2009& Registro, QStringList& Rechazos);
void LeerTablasFichero2011(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                           RegistroModelo200_2011& Registro, QStringList& Rechazos);
