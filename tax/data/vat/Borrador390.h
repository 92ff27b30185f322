#pragma once
// The drafts of the annual VAT summary, Modelo 390, over the shipped form
// definitions of its five designs (report "Modelo390" of the projects
// MODELO390, MODELO390_9, MODELO390_10, MODELO390_12 and MODELO390_15): the
// items written from the lists of box numbers of each page, and the pages
// that carry optional data printed only when they hold some. The screen of
// each period fills the record by box number and calls its design's
// routine, which produces the whole draft Copias times.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/ModosImpresion.h"

struct RegistroBorrador390 {
  int Ano = 0;
  int Fecha = 0;  // date of signature (yyyymmdd)
  QString NIF, Nombre;
  QString Poblacion;  // place of signature
  QString Telefono;
  bool Sustitutiva = false;
  QString Anterior;  // receipt of the replaced return
  // The declarant as a natural person.
  QString NIFFisicas, NombreFisicas, TipoViaFisicas, DireccionFisicas, NumeroFisicas, EscaleraFisicas,
      PisoFisicas, PuertaFisicas, TelefonoFisicas, PoblacionFisicas, ProvinciaFisicas, PostalFisicas;
  int FechaFisicas = 0;
  int FechaJuridica = 0;
  TArreglo<QString, 1, 100> Textos;  // text boxes by number; "*" marks a check box
  TArreglo<int, 1, 10> Fechas;       // date boxes (yyyymmdd)
  TArreglo<double, 1, 1000> Importes;
  TArreglo<double, 1, 60> Numeros;   // numeric boxes that are not amounts
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
};

void InicializarBorrador390(RegistroBorrador390& Registro);

// The designs: up to 2008, 2009, 2010 and 2011, 2012 and 2013, from 2014.
void ImprimirBorrador390_2008(RegistroBorrador390 Registro);
void ImprimirBorrador390_2009(RegistroBorrador390 Registro);
void ImprimirBorrador390_2010(RegistroBorrador390 Registro);
void ImprimirBorrador390_2012(RegistroBorrador390 Registro);
void ImprimirBorrador390_2014(RegistroBorrador390 Registro);

// A numeric box as the draft writes it: the plain decimal text of the
// number, without thousands separators ("21", "5,2").
QString NumeroBorrador390(double Valor);
