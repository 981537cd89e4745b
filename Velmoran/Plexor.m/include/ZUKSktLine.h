#pragma once

#include <ZUKI2DLine.h>
#include <ZUKI2DPoint.h>
#include <ZUKISktInternConstraintQuery.h>
#include <ZUKMathVector.h>
#include <ZUKSktSketchingElementBase.h>

#include <optional>

/// A line from a known start point to the pointer, for a command that makes the model line itself. Access 1 is the
/// point at the pointer; access 2, once there is a start point, the line.
class ZUK_EXPORT ZUKSktLine : public ZUKSktSketchingElementBase, public ZUKISktInternConstraintQuery
{
    ZUK_CLASS(ZUKSktLine, ZUKSktSketchingElementBase);

public:
    ZUKSktLine();

    /// A null position changes nothing.
    HRESULT SetStartPoint(const double pos[2]);
    /// The model entities stay.
    HRESULT UnsetStartPoint();

    /// What the command has made of the line and of its end at the pointer; null for nothing. `E_FAIL` while there is
    /// no start point.
    HRESULT SetModelLineEntity(ZUKI2DLine* line);
    HRESULT SetModelEndPtEntity(ZUKI2DPoint* point);

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    /// Refuses the model line and its end points.
    HRESULT IsValidParent(IUnknown* element) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;

    /// The horizontal or the vertical through the start point.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    /// `S_OK` also when the settings want no geometric constraint.
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

private:
    HRESULT GetModelEndPoint(const double pos[2], const IID& iid, IUnknown** out);

    std::optional<plexor::Vec2> _StartPoint;
    ZUKI2DLine_var _ModelLine;
    ZUKI2DPoint_var _ModelEndPoint;
};
