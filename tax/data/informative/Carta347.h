#pragma once
// The Modelo 347 letter to a declared customer or supplier over the
// template driver: one page appended from the page "Pagina1" of the letter
// template (ZIDUDU/MODELOS/MODELOCERTIF/C347) and filled with the annual
// and quarterly amounts. A run of letters starts with PaginasGrabacion "1",
// which empties the report; the n-th letter of a miGrabarPDF run is the
// page "Pagina" + n, kept for the caller to output the run at the end.

#include <QString>

#include "tax/data/ModosImpresion.h"

struct RegistroCarta347 {
  QString EmpresaNombre, EmpresaDireccion;
  QString EmpresaPoblacion;  // also the place of the letter
  QString EmpresaProvincia;
  QString Empresa;  // the addressee
  QString Direccion, Poblacion, Provincia;
  int Codigo = 0;  // the party's customer or supplier code (0 none)
  int Fecha = 0;   // date of the letter (yyyymmdd)
  int Ejercicio = 0;
  QString NIF;
  double Importe = 0;
  double Importe1 = 0, Importe2 = 0, Importe3 = 0, Importe4 = 0;
  QString Firma;
  TModosImpresion ModoImpresion = miPantalla;
  QString PaginasGrabacion;  // this letter's number within the run ("1" the first)
  QString RutaGrabacion, FicheroGrabacion;  // carried
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
};

void InicializarCarta347(RegistroCarta347& Registro);
void ImprimirCarta347(RegistroCarta347 Registro);

// The template of the letter pages (empty when it is not installed).
QString PlantillaCarta347();
// "sido durante el ejercicio 2014 superior a 3.005,06 euros."
QString FraseEjercicioCarta347(int Ejercicio);
// An amount of the letter: with thousands separators and " €".
QString ImporteCarta347(double Importe);
