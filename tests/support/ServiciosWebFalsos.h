#pragma once
// Scripted stand-ins of the web services: each answers the records a test
// gives it and records the calls; installed as the program's clients for
// the life of the object.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/ServiciosWeb.h"

class TServicioFicherosFalso : public IServicioFicheros {
 public:
  QList<Diccionario::Fichero> Ficheros;
  QList<Diccionario::Campo> Campos;
  QList<OpcionWeb> Opciones;
  QList<MenuWeb> Menus;
  // "GetFicheros(8)", "GetOpcionesWeb(8,3)"...
  QStringList Llamadas;
  // Makes every call raise ErrorPrograma with this text.
  QString Error;

  QList<Diccionario::Fichero> GetFicheros(int programa) override;
  QList<Diccionario::Campo> GetCamposByPrograma(int programa) override;
  QList<OpcionWeb> GetOpcionesWeb(int programa, int version) override;
  QList<MenuWeb> GetMenusWeb(int programa, int version) override;
};

// Installs a fake data-dictionary service for the life of the object; the
// address each client was asked for is kept.
class TInstalarServicioFicheros {
 public:
  TInstalarServicioFicheros();
  ~TInstalarServicioFicheros();
  std::shared_ptr<TServicioFicherosFalso> Servicio = std::make_shared<TServicioFicherosFalso>();
  QStringList Direcciones;
};
