#pragma once
// The frame of the cooperatives' abbreviated and PYME balance sheets and
// profit and loss accounts (screens 257, 258, 264 and 265): the 2014
// page-image frame with its loads, saves, deletes, notices and return
// callbacks (a screen opened from the menu warns of no stored return), and
// printing from the pack's form template instead of its project: the
// template named by the member's Informe, its pages and pictures by its
// Paginas and Fondo; on a balance sheet the page's items take "_" + page,
// every page crosses its euros box and the outputs name the pages; a
// memo's box is its last 6 characters on a balance sheet, 5 on a profit and
// loss account.

#include "statements/EstadoPaginas.h"
#include "statements/ImpresionPlantilla.h"

// The template printing of a cooperative member.
TImpresionPlantilla ImpresionCooperativa2015(const TMiembroEstado& Miembro);

class TFEstadoCooperativa2015 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  TFEstadoCooperativa2015(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
                          QWidget* Propietario);

  void ListarModelo() override;
};
